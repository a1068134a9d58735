// Timings of the conversion core, away from any widget. The calculate path is what runs for each
// keystroke that asks for a result; the baseline is the bare standard library doing the same
// reading and writing, to show what the program's own rules cost on top.

#include "conversion/catalogue.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

struct Job
{
    std::string_view typed;
    int code;
    int index;
    int decimals;
};

// Typical typed texts, with the types and decimal settings cycling through the six patterns.
constexpr std::array<Job, 32> jobs{{
    {"10", 200, 0, 4},     {" 12 ", 200, 5, 2},        {"-40", 500, 1, 2},
    {"0.3048", 200, 2, 7}, {"1234567.891", 100, 1, 3}, {"2.675", 300, 1, 5},
    {"1e-5", 400, 5, 6},   {"999999999", 200, 10, 7},  {"3.14159", 100, 4, 2},
    {".5", 200, 0, 3},     {"5.", 400, 6, 4},          {"-0.25", 500, 0, 5},
    {"1e3", 300, 0, 6},    {"100", 500, 0, 7},         {"212", 500, 1, 2},
    {"0", 200, 3, 3},      {"72", 200, 4, 4},          {"6", 200, 11, 5},
    {"26.2", 200, 10, 6},  {"-17.8", 500, 0, 7},       {"+98.6", 500, 1, 2},
    {"0.001", 100, 0, 3},  {"1500", 100, 7, 4},        {"2.54", 200, 8, 5},
    {"16", 300, 1, 6},     {"\t750\t", 400, 9, 7},     {"3.785", 400, 8, 2},
    {"0.0005", 300, 2, 3}, {"42", 400, 11, 4},         {"12.5e2", 100, 9, 5},
    {"65536", 400, 2, 6},  {"7.25", 300, 5, 7},
}};

void CalculatePath(benchmark::State &state)
{
    double last = 0;
    for (auto _ : state) {
        for (const Job &job : jobs) {
            const conversion::Calculation run = conversion::calculate(
                job.typed, job.code, job.index,
                conversion::kPrecisions[static_cast<std::size_t>(job.decimals - 2)], last);
            last = run.result;
            benchmark::DoNotOptimize(run);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(jobs.size()));
}
BENCHMARK(CalculatePath);

// Just the standard library: read the text as from_chars can take it and write it with a fixed
// number of decimals. No checks, no conversion, no pattern.
void StandardLibraryBaseline(benchmark::State &state)
{
    for (auto _ : state) {
        for (const Job &job : jobs) {
            std::string_view text = job.typed;
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
                text.remove_prefix(1);
            while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
                text.remove_suffix(1);
            if (!text.empty() && text.front() == '+')
                text.remove_prefix(1);
            double value = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
            char buffer[400];
            const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                               std::chars_format::fixed, job.decimals);
            benchmark::DoNotOptimize(buffer);
            benchmark::DoNotOptimize(written.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(jobs.size()));
}
BENCHMARK(StandardLibraryBaseline);

} // namespace
