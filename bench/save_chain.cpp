// Save (serialise, digest, encipher, encode, store) against a bare DES-EDE-ECB encipher of
// the same bytes through the same library, in one run. Goal: Save <= 1.5x the bare cipher.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>

#include "game/state/helper.h"
#include "save_bench_support.h"

namespace gh {
namespace {

// What every Save enciphers: the record's XML, about 420 bytes.
std::string RecordBytes() {
    SaveState s{123456, 0, 7, 0x5a5a, 3, 1, 0};
    return Helper::Serialize(s);
}

// The reference: one EVP encipher of the bytes with a ready key; no digest, no encoding.
void BareCipher(const std::string& bytes, const unsigned char* key, std::string* out) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_des_ede_ecb(), nullptr, key, nullptr);
    out->resize(bytes.size() + 8);
    int n = 0, tail = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out->data());
    EVP_EncryptUpdate(ctx, dst, &n, reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<int>(bytes.size()));
    EVP_EncryptFinal_ex(ctx, dst + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out->resize(static_cast<size_t>(n + tail));
}

struct Key {
    unsigned char bytes[16];
    Key() {
        unsigned int len = 0;
        EVP_Digest("507218#?kqz", 11, bytes, &len, EVP_md5(), nullptr);
    }
};

double BareCipherSeconds(int rounds) {
    const std::string bytes = RecordBytes();
    Key key;
    std::string out;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        BareCipher(bytes, key.bytes, &out);
        benchmark::DoNotOptimize(out.data());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void BM_BareCipher(benchmark::State& state) {
    const std::string bytes = RecordBytes();
    Key key;
    std::string out;
    for (auto _ : state) {
        BareCipher(bytes, key.bytes, &out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BareCipher);

// arg 0: the record as it is (the every-frame case: the stored text is the same, so the
// store writes nothing); arg 1: gold changes before every Save (a journal record each time;
// the store's writer thread commits them in batches meanwhile).
void BM_Save(benchmark::State& state) {
    BenchSaveStore bench;
    SaveManager& store = bench.store();
    store.state = SaveState{123456, 0, 7, 0x5a5a, 3, 1, 0};
    const bool change = state.range(0) != 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (change) store.state.gold ^= 1;
        store.Save();
    }
    double saveSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["x_bare_cipher"] = saveSeconds / BareCipherSeconds(20000);
}
BENCHMARK(BM_Save)->Arg(0)->Arg(1)->ArgName("changed");

}  // namespace
}  // namespace gh

BENCHMARK_MAIN();
