// Files as bytes, for the tests of the document and of the file layer.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace filebytes {

using Bytes = std::vector<unsigned char>;

// The key file of the keys 10, 20, ..., 80.
inline const Bytes kEightKeys = {0x08, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00,
                                 0x28, 0x00, 0x32, 0x00, 0x3C, 0x00, 0x46, 0x00, 0x50, 0x00};

inline Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace filebytes
