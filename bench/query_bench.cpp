// Timings of the query grammar: typical queries that answer, and refusals, of which an unknown
// unit is the dearest (its nearest known units are looked for).

#include "conversion/query.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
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

// The other languages' names, in their cases and with their accents.
constexpr std::array<std::string_view, 4> translated{
    "10 fuß in meter",
    "5 pieds carrés en mètres carrés",
    "1 galón a litros",
    "10 футов в метры",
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

void QueryTranslated(benchmark::State &state)
{
    run(state, translated);
}
BENCHMARK(QueryTranslated);

// A query of one-letter words, as large as the argument's megabytes: read no further than any
// query can use, so its time does not grow with its size.
void QueryOfManyWords(benchmark::State &state)
{
    std::string query = "10";
    while (query.size() < static_cast<std::size_t>(state.range(0)) << 20)
        query += " a";
    for (auto _ : state)
        benchmark::DoNotOptimize(conversion::answerQuery(query));
}
BENCHMARK(QueryOfManyWords)->Arg(1)->Arg(20)->Arg(60);

} // namespace
