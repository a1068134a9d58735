// What opening the about box again and again costs in memory: the heap in use after a number of
// openings against before them, once a first opening has made what is made once. Each opening
// shows the box, lets it paint and closes it as OK does. Run it on the platform the program runs
// on (an X display: bench/memory.sh starts one); the offscreen platform asks for no window icon
// and so leaves out what the X11 plugin makes of it.
#include "ui/about_dialog.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

double heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024.0;
}

void openAndClose(QWidget *owner)
{
    frmAbout about(owner);
    about.show();
    if (!QTest::qWaitForWindowExposed(&about))
        return;
    QCoreApplication::processEvents();
    about.accept();
    QCoreApplication::processEvents();
}

void AboutBoxOpenings(benchmark::State &state)
{
    QWidget owner;
    owner.resize(480, 280);
    owner.show();
    if (!QTest::qWaitForWindowExposed(&owner)) {
        state.SkipWithError("the owner window was never shown");
        return;
    }
    openAndClose(&owner);
    const auto openings = int(state.range(0));
    double growth = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = heapInUseKiB();
        for (int i = 0; i < openings; ++i)
            openAndClose(&owner);
        malloc_trim(0);
        growth = heapInUseKiB() - before;
    }
    state.counters["heap_growth_KiB"] = growth;
    state.counters["per_opening_KiB"] = growth / openings;
}

} // namespace

BENCHMARK(AboutBoxOpenings)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
