/*
 * Keeps a profile in memory as a map from "section/key" to value, records every attempted write in
 * order and counts updates of the store, so a test can check both what was written and in how many
 * updates. Set and Get seed and read the "Parlio" section directly, without counting as writes.
 */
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
        ++replaces;
        return Put(section, key, value);
    }
    bool WriteStrings(std::string_view section,
                      const std::vector<std::pair<std::string, std::string>>& list) override {
        // One update is counted for the whole list, however many pairs it holds, even none.
        ++replaces;
        bool ok = true;
        // Put is called before ok is tested, so every pair is still tried and recorded after an
        // earlier one has failed.
        for (const auto& [key, value] : list)
            ok = Put(section, key, value) && ok;
        return ok;
    }
    void Set(std::string_view key, std::string_view value) {
        values[Name("Parlio", key)] = std::string(value);
    }
    std::string Get(std::string_view key) const { return GetString("Parlio", key, "<missing>"); }

    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> writes;  // key and value, in order
    int replaces = 0;  // updates of the store: one per WriteString, one per WriteStrings
    bool failWrites = false;

  private:
    bool Put(std::string_view section, std::string_view key, std::string_view value) {
        // The pair is recorded before failWrites is checked, so writes also lists the pairs that a
        // failing store refused.
        writes.emplace_back(std::string(key), std::string(value));
        if (failWrites)
            return false;
        values[Name(section, key)] = std::string(value);
        return true;
    }
    static std::string Name(std::string_view section, std::string_view key) {
        return std::string(section) + "/" + std::string(key);
    }
};

}  // namespace parlio::fakes
