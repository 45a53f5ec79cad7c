// Loading a motion set library: dlopen to the first answer of GetKinvaleNr,
// against one fread of the library's file in the same run (the yardstick).

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kLindor = std::string(MIROVA_SET_LIBRARY_DIR) + "/libLindor.so";

// The program has OpenGL loaded when its layer opens the sets: so has this run,
// or every iteration would load and unload the GL libraries with Lindor.
const bool kGLResident = dlopen("libOpenGL.so.0", RTLD_NOW | RTLD_GLOBAL) != nullptr
    && dlopen("libGLX.so.0", RTLD_NOW | RTLD_GLOBAL) != nullptr;

void BM_LoadLindor(benchmark::State& state)
{
    if (!kGLResident) {
        state.SkipWithError("OpenGL libraries not found");
        return;
    }
    for (auto _ : state) {
        void* handle = dlopen(kLindor.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            state.SkipWithError("libLindor.so not loaded");
            return;
        }
        auto number = reinterpret_cast<int (*)()>(dlsym(handle, "GetKinvaleNr"));
        benchmark::DoNotOptimize(number());
        state.PauseTiming();
        dlclose(handle);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLindor)->Unit(benchmark::kMillisecond);

void BM_ReadLindorFile(benchmark::State& state)
{
    std::vector<char> buffer(64u << 20);
    for (auto _ : state) {
        std::FILE* file = std::fopen(kLindor.c_str(), "rb");
        if (file == nullptr) {
            state.SkipWithError("libLindor.so not found");
            return;
        }
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
        std::fclose(file);
    }
}
BENCHMARK(BM_ReadLindorFile)->Unit(benchmark::kMillisecond);

} // namespace
