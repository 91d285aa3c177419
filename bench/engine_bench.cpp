// Reading a large quotation file through the engine, against reading its bytes once.
//
// The file (100,000 quotations of about 150 bytes, CR LF line ends) is written to a temporary
// folder before the first benchmark runs. The plain read runs first, so that every measurement
// finds the file in the page cache. After the runs, the medians are printed as ratios to the
// plain read of the same run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/quotation_file.h"
#include "platform/posix_file.h"

namespace {

constexpr int kQuotations = 100000;
constexpr std::size_t kChunk = 64 * 1024;

// Owns the generated file and removes it at exit.
class QuotationFixtureFile {
  public:
    QuotationFixtureFile() {
        char pattern[] = "/tmp/parlio-bench-XXXXXX";
        if (!::mkdtemp(pattern)) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_folder = pattern;
        m_path = m_folder + "/quotations.txt";
        Write();
    }
    ~QuotationFixtureFile() { std::filesystem::remove_all(m_folder); }
    QuotationFixtureFile(const QuotationFixtureFile&) = delete;
    QuotationFixtureFile& operator=(const QuotationFixtureFile&) = delete;

    const std::string& Path() const { return m_path; }
    std::uintmax_t Size() const { return std::filesystem::file_size(m_path); }

  private:
    // Lines of varied length (about 150 bytes on average), so that no read lines up with a
    // buffer boundary by chance.
    void Write() const {
        static constexpr std::string_view kWords[] = {
            "patience", "is",   "the",     "art",  "of",    "hoping", "a",    "river",
            "cuts",     "rock", "not",     "by",   "power", "but",    "by",   "persistence",
            "every",    "day",  "teaches", "some", "thing", "quiet",  "mind", "listens"};
        std::ofstream out(m_path, std::ios::binary);
        std::string line;
        unsigned state = 12345;
        for (int i = 0; i < kQuotations; ++i) {
            line.clear();
            const std::size_t target = 120 + (i * 7919) % 50;  // 120..169 bytes of text
            while (line.size() < target) {
                state = state * 1103515245u + 12345u;
                line += kWords[(state >> 16) % std::size(kWords)];
                line += ' ';
            }
            line += "\t- Author ";
            line += std::to_string(i);
            line += "\r\n";
            out << line;
        }
    }

    std::string m_folder;
    std::string m_path;
};

const QuotationFixtureFile& Fixture() {
    static const QuotationFixtureFile file;
    return file;
}

// The slowest file to count that the engine still reads: the largest size it takes, made of
// nothing but LF line ends, so that every byte is a line of its own.
class LimitFile {
  public:
    LimitFile() {
        m_path = std::filesystem::path(Fixture().Path()).parent_path() / "empty-lines.txt";
        std::ofstream(m_path, std::ios::binary)
            << std::string(static_cast<std::size_t>(parlio::kMaxQuotationFileBytes), '\n');
    }
    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};

const LimitFile& EmptyLinesAtTheLimit() {
    static const LimitFile file;
    return file;
}

// The reference: the file's bytes read once in 64 KiB chunks and each chunk searched for its
// line ends, so that the bytes are really touched.
void BM_PlainRead(benchmark::State& state) {
    const std::string& path = Fixture().Path();
    std::vector<char> buffer(kChunk);
    for (auto _ : state) {
        std::unique_ptr<parlio::ByteSource> source = parlio::OpenRegularFile(path);
        std::size_t lines = 0;
        while (std::size_t n = source->Read(buffer.data(), buffer.size())) {
            const char* p = buffer.data();
            const char* end = p + n;
            while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p)))) {
                ++lines;
                ++p;
            }
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Fixture().Size()));
}

void BM_CountQuotations(benchmark::State& state) {
    const std::string& path = Fixture().Path();
    for (auto _ : state) {
        std::unique_ptr<parlio::ByteSource> source = parlio::OpenRegularFile(path);
        const int count = parlio::CountQuotations(*source);
        if (count != kQuotations) {
            state.SkipWithError("wrong count of quotations");
            break;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Fixture().Size()));
}

void BM_FetchLastQuotation(benchmark::State& state) {
    const std::string& path = Fixture().Path();
    const std::string expectedEnd = "\t- Author " + std::to_string(kQuotations - 1);
    for (auto _ : state) {
        std::unique_ptr<parlio::ByteSource> source = parlio::OpenRegularFile(path);
        const std::string text = parlio::FetchQuotation(*source, kQuotations - 1);
        if (!text.ends_with(expectedEnd)) {
            state.SkipWithError("fetched the wrong quotation");
            break;
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Fixture().Size()));
}

// The worst count of a file the engine accepts, through the engine's own size limit. Times are
// kept in the unit the benchmarks report, milliseconds.
void BM_CountEmptyLinesAtTheLimit(benchmark::State& state) {
    const std::string& path = EmptyLinesAtTheLimit().Path();
    for (auto _ : state) {
        std::unique_ptr<parlio::ByteSource> source = parlio::OpenRegularFile(path);
        parlio::SizeLimitedSource limited(*source, parlio::kMaxQuotationFileBytes);
        const int count = parlio::CountQuotations(limited);
        if (count != 0 || limited.exceeded()) {
            state.SkipWithError("the file at the limit was not read whole");
            break;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(parlio::kMaxQuotationFileBytes));
}

// Registered in this order: the reference first, so that it also warms the page cache.
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountQuotations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FetchLastQuotation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountEmptyLinesAtTheLimit)->Unit(benchmark::kMillisecond);

// Passes every run to the usual console output and keeps the medians for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                m_failed = true;
            // With repetitions, the median is an aggregate; without them, the single run stands.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single)
                m_seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    // Prints the two ratios; returns false when a benchmark failed or is missing.
    bool PrintRatios() const {
        const double read = Get("BM_PlainRead");
        const double count = Get("BM_CountQuotations");
        const double fetch = Get("BM_FetchLastQuotation");
        if (m_failed || read <= 0 || count <= 0 || fetch <= 0) {
            std::fprintf(stderr, "a benchmark failed or did not run; no ratios\n");
            return false;
        }
        std::printf("count/read = %.2f, fetch/read = %.2f (goal: each at most 2.00)\n",
                    count / read, fetch / read);
        const double limit = Get("BM_CountEmptyLinesAtTheLimit");
        if (limit > 0) {
            std::printf(
                "count of %llu MiB of empty lines: %.0f ms, %.1f x the plain read of the "
                "15 MB file (goal: well under 500 ms)\n",
                static_cast<unsigned long long>(parlio::kMaxQuotationFileBytes >> 20), limit,
                limit / read);
        }
        return true;
    }

  private:
    double Get(const std::string& name) const {
        auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> m_seconds;
    bool m_failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    // Several repetitions by default, so that the median is taken over warm runs; the command
    // line may override any of these.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, aggregates.data());
    args.insert(args.begin() + 1, repetitions.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    Fixture();  // written before any timing starts
    EmptyLinesAtTheLimit();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintRatios() ? 0 : 1;
}
