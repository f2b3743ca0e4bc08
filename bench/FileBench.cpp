// Opening and saving document files that hold the full 16-bit key range,
// with reading the same bytes into a std::set beside them for scale.
//
//   BM_OpenAscending<Mirvak>  CMirvakDoc::OnOpenDocument of a file with the
//                             keys 0 up to 65535
//   BM_OpenAscending<StdSet>  the same file through std::ifstream into a
//                             buffer, decoded and inserted into a std::set
//   BM_OpenRandom<...>        the same two for a file with the keys in a fixed
//                             random order (the insert order of tree_bench's
//                             BM_InsertRandom)
//   BM_SaveDocument           CMirvakDoc::OnSaveDocument of the full tree: a
//                             new file beside the old one, synced to the disk
//                             and renamed over it, the folder synced too
//   BM_SaveMemFile            the same document through a storing CArchive
//                             into a CMemFile: the serialization alone
//
// The files are written once, untimed, with std::ofstream into a new folder
// under the temporary directory ($TMPDIR or /tmp), which is removed at the
// end. They stay in the page cache, so opening reads no disk; saving waits
// for the disk under that folder, and how fast it syncs sets BM_SaveDocument
// apart from BM_SaveMemFile. Emptying the containers between opens is not
// timed. Times are wall-clock times, since waiting for the disk is part of
// the cost; rates are keys per second.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/MirvakDoc.h"
#include "bench/KeyOrders.h"
#include "framework/core/Archive.h"
#include "framework/core/File.h"

namespace {

using namespace bench;

constexpr std::size_t kFileBytes = 4 + 2 * kKeyCount;  // the count, then the keys

// Writes `keys` as a document file: the count as little-endian 32 bits, then
// each key as little-endian 16 bits.
bool WriteKeyFile(const std::filesystem::path& path, const std::vector<Key>& keys)
{
    std::vector<char> bytes;
    bytes.reserve(4 + 2 * keys.size());
    const auto n = static_cast<std::uint32_t>(keys.size());
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((n >> (8 * i)) & 0xFFu));
    for (const Key k : keys) {
        bytes.push_back(static_cast<char>(k & 0xFFu));
        bytes.push_back(static_cast<char>(k >> 8));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// Reads a document file with std::ifstream into a buffer and inserts its keys
// into `keys`; false when the file cannot be read or is cut short.
bool ReadIntoSet(const std::string& path, std::set<Key>& keys)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.seekg(0, std::ios::end))
        return false;
    const std::streamoff size = in.tellg();
    if (size < 4 || !in.seekg(0))
        return false;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return false;

    const std::uint32_t n = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    if ((bytes.size() - 4) / 2 < n)
        return false;
    const unsigned char* p = bytes.data() + 4;
    for (std::uint32_t j = 0; j < n; ++j, p += 2)
        keys.insert(static_cast<Key>(p[0] | p[1] << 8));
    return true;
}

// The folder the files live in while the benchmarks run.
struct Files {
    std::filesystem::path folder;
    std::string ascending;  // the keys 0 up to 65535
    std::string random;     // the keys in the fixed random order
    std::string saved;      // where BM_SaveDocument saves
};

Files g_files;

void SetItems(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kKeyCount));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFileBytes));
}

void BM_OpenMirvak(benchmark::State& state, const std::string* path)
{
    CMirvakDoc doc;
    for (auto _ : state) {
        const bool opened = doc.OnOpenDocument(*path);

        state.PauseTiming();
        const std::int32_t n = doc.m_tree.CountKeys(doc.m_tree.root);
        doc.DeleteContents();
        state.ResumeTiming();
        if (!opened || n != static_cast<std::int32_t>(kKeyCount)) {
            state.SkipWithError("the document did not open with every key");
            break;
        }
    }
    SetItems(state);
}

void BM_OpenStdSet(benchmark::State& state, const std::string* path)
{
    std::set<Key> keys;
    for (auto _ : state) {
        const bool read = ReadIntoSet(*path, keys);

        state.PauseTiming();
        const std::size_t n = keys.size();
        keys.clear();
        state.ResumeTiming();
        if (!read || n != kKeyCount) {
            state.SkipWithError("the file did not read into every key");
            break;
        }
    }
    SetItems(state);
}

// A document holding every key, opened from the ascending file.
bool OpenFull(CMirvakDoc& doc)
{
    return doc.OnOpenDocument(g_files.ascending) &&
           doc.m_tree.CountKeys(doc.m_tree.root) == static_cast<std::int32_t>(kKeyCount);
}

void BM_SaveDocument(benchmark::State& state)
{
    CMirvakDoc doc;
    if (!OpenFull(doc)) {
        state.SkipWithError("the document did not open");
        return;
    }
    for (auto _ : state) {
        if (!doc.OnSaveDocument(g_files.saved)) {
            state.SkipWithError("the document was not saved");
            break;
        }
    }
    std::error_code ec;
    if (std::filesystem::file_size(g_files.saved, ec) != kFileBytes)
        state.SkipWithError("the saved file has the wrong size");
    SetItems(state);
}

void BM_SaveMemFile(benchmark::State& state)
{
    CMirvakDoc doc;
    if (!OpenFull(doc)) {
        state.SkipWithError("the document did not open");
        return;
    }
    for (auto _ : state) {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
        benchmark::DoNotOptimize(file.Bytes().data());
        if (file.Bytes().size() != kFileBytes) {
            state.SkipWithError("the archive wrote the wrong number of bytes");
            break;
        }
    }
    SetItems(state);
}

// Makes the folder and writes the two files into it.
bool WriteFiles()
{
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec)
        return false;
    std::string folder = (temp / "mirvak-file-bench.XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        return false;
    g_files.folder = folder;
    g_files.ascending = (g_files.folder / "ascending.MVK").string();
    g_files.random = (g_files.folder / "random.MVK").string();
    g_files.saved = (g_files.folder / "saved.MVK").string();
    return WriteKeyFile(g_files.ascending, Ascending()) && WriteKeyFile(g_files.random, Shuffled(kInsertSeed));
}

// Every benchmark here waits for files, so wall-clock time is the measure.
void Register(const char* name, void (*fn)(benchmark::State&, const std::string*), const std::string* path)
{
    benchmark::RegisterBenchmark(name, fn, path)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

void Register(const char* name, void (*fn)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, fn)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

void RegisterAll()
{
    Register("BM_OpenAscending<Mirvak>", BM_OpenMirvak, &g_files.ascending);
    Register("BM_OpenAscending<StdSet>", BM_OpenStdSet, &g_files.ascending);
    Register("BM_OpenRandom<Mirvak>", BM_OpenMirvak, &g_files.random);
    Register("BM_OpenRandom<StdSet>", BM_OpenStdSet, &g_files.random);
    Register("BM_SaveDocument", BM_SaveDocument);
    Register("BM_SaveMemFile", BM_SaveMemFile);
}

}  // namespace

int main(int argc, char** argv)
{
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!WriteFiles()) {
        std::fprintf(stderr, "file_bench: cannot write the key files under the temporary directory\n");
        std::error_code ec;
        if (!g_files.folder.empty())
            std::filesystem::remove_all(g_files.folder, ec);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(g_files.folder, ec);
    return 0;
}
