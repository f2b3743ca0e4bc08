// CArchive: values to and from a file, through a buffer of its own.
//
// An archive either stores or loads, for its whole life. Numbers always go
// little-endian, whatever the host. A storing archive moves its buffer to the
// file when the buffer is full (Flush) and in Close; a loading archive refills
// its buffer from the file when it runs short (FillBuffer), and throws
// CArchiveException(endOfFile) when the file holds fewer bytes than a value
// needs. The archive never closes its file; destroying it without Close
// drops what is still buffered.
//
// Header-only and standard library only: the key tree serializes itself
// through it without linking anything.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/File.h"

class CArchive {
public:
    enum Mode : unsigned {
        store = 0,
        load = 1,
    };

    CArchive(CFile* file, unsigned mode, std::size_t bufferSize = 4096)
        : m_pFile(file), m_nMode(mode), m_buffer(std::max<std::size_t>(bufferSize, 16))
    {
    }
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return (m_nMode & load) != 0; }
    bool IsStoring() const { return !IsLoading(); }
    CFile* GetFile() const { return m_pFile; }

    // Storing: moves the buffered bytes to the file. Loading: nothing.
    void Flush()
    {
        if (IsStoring() && m_used > 0) {
            m_pFile->Write(m_buffer.data(), m_used);
            m_used = 0;
        }
    }

    // Ends the archive: a storing archive flushes. The file stays open.
    void Close() { Flush(); }

    CArchive& operator<<(std::uint8_t v) { return Put<1>(v); }
    CArchive& operator<<(std::uint16_t v) { return Put<2>(v); }
    CArchive& operator<<(std::uint32_t v) { return Put<4>(v); }
    CArchive& operator<<(std::int16_t v) { return Put<2>(static_cast<std::uint16_t>(v)); }
    CArchive& operator<<(std::int32_t v) { return Put<4>(static_cast<std::uint32_t>(v)); }

    CArchive& operator>>(std::uint8_t& v) { return Get<1>(v); }
    CArchive& operator>>(std::uint16_t& v) { return Get<2>(v); }
    CArchive& operator>>(std::uint32_t& v) { return Get<4>(v); }
    CArchive& operator>>(std::int16_t& v) { return GetSigned<2, std::uint16_t>(v); }
    CArchive& operator>>(std::int32_t& v) { return GetSigned<4, std::uint32_t>(v); }

protected:
    // Loading: makes at least `needed` unread bytes available, reading from
    // the file as long as it gives any.
    void FillBuffer(std::size_t needed)
    {
        const std::size_t left = m_used - m_next;
        std::memmove(m_buffer.data(), m_buffer.data() + m_next, left);
        m_used = left;
        m_next = 0;
        while (m_used < needed) {
            const std::size_t n = m_pFile->Read(m_buffer.data() + m_used, m_buffer.size() - m_used);
            if (n == 0)
                throw CArchiveException(CArchiveException::endOfFile, m_pFile->GetFilePath());
            m_used += n;
        }
    }

private:
    template <std::size_t N, class T>
    CArchive& Put(T v)
    {
        if (IsLoading())
            throw CArchiveException(CArchiveException::readOnly, m_pFile->GetFilePath());
        if (m_buffer.size() - m_used < N)
            Flush();
        for (std::size_t i = 0; i < N; ++i)
            m_buffer[m_used++] = static_cast<unsigned char>((v >> (8 * i)) & 0xFFu);
        return *this;
    }

    template <std::size_t N, class T>
    CArchive& Get(T& v)
    {
        if (IsStoring())
            throw CArchiveException(CArchiveException::writeOnly, m_pFile->GetFilePath());
        if (m_used - m_next < N)
            FillBuffer(N);
        T value = 0;
        for (std::size_t i = 0; i < N; ++i)
            value = static_cast<T>(value | static_cast<T>(static_cast<T>(m_buffer[m_next++]) << (8 * i)));
        v = value;
        return *this;
    }

    template <std::size_t N, class U, class S>
    CArchive& GetSigned(S& v)
    {
        U u = 0;
        Get<N>(u);
        v = static_cast<S>(u);
        return *this;
    }

    CFile* m_pFile;                     // the file read or written, not owned
    unsigned m_nMode;                   // store or load
    std::vector<unsigned char> m_buffer;  // bytes on their way to or from the file
    std::size_t m_used = 0;             // storing: bytes buffered; loading: bytes read into the buffer
    std::size_t m_next = 0;             // loading: the next unread byte
};
