#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile_store.h"

namespace parlio::fakes {

// A profile held in memory that records every write in order.
class FakeProfileStore final : public ProfileStore {
  public:
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) const override {
        auto it = values.find(Name(section, key));
        return it == values.end() ? std::string(fallback) : it->second;
    }
    bool WriteString(std::string_view section, std::string_view key,
                     std::string_view value) override {
        writes.emplace_back(std::string(key), std::string(value));
        if (failWrites)
            return false;
        values[Name(section, key)] = std::string(value);
        return true;
    }
    void Set(std::string_view key, std::string_view value) {
        values[Name("Parlio", key)] = std::string(value);
    }
    std::string Get(std::string_view key) const { return GetString("Parlio", key, "<missing>"); }

    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> writes;  // key and value, in order
    bool failWrites = false;

  private:
    static std::string Name(std::string_view section, std::string_view key) {
        return std::string(section) + "/" + std::string(key);
    }
};

}  // namespace parlio::fakes
