// Timings of the query grammar: typical queries that answer, and refusals, of which an unknown
// unit is the dearest (its nearest known units are looked for).

#include "conversion/query.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 8> answered{
    "10 ft to m", "10 feet meters", "10ft m",    "3.5 sq ft to sq m",
    "100 F to C", "2 qt in l",      "1e3 mm in", "36.6 degrees celsius to f",
};

constexpr std::array<std::string_view, 4> refused{
    "10 fet to m",
    "10 lb kg",
    "10 t kg",
    "10 ft",
};

template<std::size_t N>
void run(benchmark::State &state, const std::array<std::string_view, N> &queries)
{
    for (auto _ : state) {
        for (std::string_view query : queries)
            benchmark::DoNotOptimize(conversion::answerQuery(query));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(N));
}

void QueryAnswered(benchmark::State &state)
{
    run(state, answered);
}
BENCHMARK(QueryAnswered);

void QueryRefused(benchmark::State &state)
{
    run(state, refused);
}
BENCHMARK(QueryRefused);

} // namespace
