// Reading a settings file (as the store does at start-up and the profile at every lookup), and
// saving one entry into it (as the store does at Exit, with the file read again under the
// lock): the time and the peak of memory for files of 1, 10 and 100 MB in four shapes, each of
// which once took time in proportion to the square of the size. Reading and saving must stay
// linear, at a peak of a small multiple of the file.
//
//   lf       many "key=value" lines ending in LF, in a few sections
//   cr       the same lines ending in CR alone
//   quotes   one value that is all 'x"' over and over
//   percent  one key that is all '%'
//
// The counters: bytes (the file's size), peak_MB (the most memory held at once during the read,
// over what was held before it) and peak_per_byte (that peak over the file's size). Memory is
// counted by wrapping the C library's allocator for the whole program, Qt's allocations
// included.

#include "platform/qt/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *p, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *p);
}

namespace {

std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> peakBytes{0};

void *counted(void *p)
{
    if (p) {
        const std::size_t now = heldBytes += malloc_usable_size(p);
        std::size_t peak = peakBytes.load(std::memory_order_relaxed);
        while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) { }
    }
    return p;
}

void uncount(void *p)
{
    if (p)
        heldBytes -= malloc_usable_size(p);
}

} // namespace

extern "C" {
void *malloc(std::size_t size)
{
    return counted(__libc_malloc(size));
}
void *calloc(std::size_t count, std::size_t size)
{
    return counted(__libc_calloc(count, size));
}
void *realloc(void *p, std::size_t size)
{
    uncount(p);
    void *q = __libc_realloc(p, size);
    if (!q && p && size) { // the old block is still held
        counted(p);
        return nullptr;
    }
    return counted(q);
}
void free(void *p)
{
    uncount(p);
    __libc_free(p);
}
void *memalign(std::size_t alignment, std::size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
void *aligned_alloc(std::size_t alignment, std::size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
int posix_memalign(void **out, std::size_t alignment, std::size_t size)
{
    void *p = counted(__libc_memalign(alignment, size));
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
}

namespace {

enum Shape { Lf, Cr, Quotes, Percent };

QByteArray fileOf(Shape shape, qsizetype size)
{
    QByteArray text;
    text.reserve(size + 64);
    switch (shape) {
    case Lf:
    case Cr: {
        const char end = shape == Lf ? '\n' : '\r';
        for (int n = 0; text.size() < size; ++n) {
            if (n % 10000 == 0)
                text += "[Section" + QByteArray::number(n / 10000) + "]" + end;
            text += "Key" + QByteArray::number(n) + "=value " + QByteArray::number(n) + end;
        }
        break;
    }
    case Quotes:
        text += "[Calculator]\nUser%20Application%20Path=";
        for (qsizetype i = 0; i < size / 2; ++i)
            text += "x\"";
        text += '\n';
        break;
    case Percent:
        text += "[Calculator]\n";
        text += QByteArray(size, '%');
        text += "=v\n";
        break;
    }
    return text;
}

// Writes the file of the benchmark's shape and size at path: its size, or -1 when it cannot.
qsizetype putFileOf(benchmark::State &state, const QString &path)
{
    const qsizetype size = qsizetype(state.range(1)) * 1024 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(fileOf(Shape(state.range(0)), size)) < size) {
        state.SkipWithError("cannot write the file");
        return -1;
    }
    return file.size();
}

void report(benchmark::State &state, qsizetype bytes, std::size_t peak)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["bytes"] = double(bytes);
    state.counters["peak_MB"] = double(peak) / (1024 * 1024);
    state.counters["peak_per_byte"] = double(peak) / double(bytes);
}

void BM_ReadSettingsFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("win.ini"));
    const qsizetype bytes = putFileOf(state, path);
    if (bytes < 0)
        return;
    std::size_t peak = 0;
    for (auto _ : state) {
        IniFile file(path);
        const std::size_t before = heldBytes.load();
        peakBytes = before;
        file.read();
        benchmark::DoNotOptimize(file.value(QStringLiteral("Section0/Key0"), QString()));
        peak = std::max(peak, peakBytes.load() - before);
    }
    report(state, bytes, peak);
}

// The peak is that of the save alone, counted over what was held before the read: what the
// read left held is part of it.
void BM_SaveSettingsFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("UnitDesk.ini"));
    const qsizetype bytes = putFileOf(state, path);
    if (bytes < 0)
        return;
    std::size_t peak = 0;
    int round = 0;
    for (auto _ : state) {
        // As the program holds it: read at start, one entry changed at the end.
        const std::size_t before = heldBytes.load();
        IniFile file(path);
        file.read();
        file.setValue(QStringLiteral("AppState/Top"), QString::number(++round));
        peakBytes = heldBytes.load();
        if (!file.save()) {
            state.SkipWithError("the save failed");
            return;
        }
        peak = std::max(peak, peakBytes.load() - before);
    }
    report(state, bytes, peak);
}

void shapesAndSizes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"shape", "MB"});
    for (int shape : {Lf, Cr, Quotes, Percent})
        for (int mb : {1, 10, 100})
            b->Args({shape, mb});
}

} // namespace

BENCHMARK(BM_ReadSettingsFile)->Apply(shapesAndSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSettingsFile)->Apply(shapesAndSizes)->Unit(benchmark::kMillisecond);
