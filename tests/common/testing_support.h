// Helpers shared by the test programs:
//   TestMdfPath  - the Windows path of a sample .mdf file in the shared folder beside the repository
//   ScratchDir   - a fresh folder under the temporary path, removed with everything in it at the end
//   ReadWholeFile / WriteWholeFile - byte-exact file contents for comparisons
//   AsciiBytes, AppendLittleEndian - expected bytes written out by hand
//   SeededRandom - the same pseudo-random sequence on every run, for damage tests
#pragma once
#include <windows.h>
#include <cstring>
#include <string>
#include <vector>

std::wstring TestMdfDir();
std::wstring TestMdfPath(const wchar_t* fileName);

// Copies a sample file into `folder` and returns the copy's path: tests that could touch a file work on a copy.
std::wstring CopyTestMdf(const wchar_t* fileName, const std::wstring& folder);

class ScratchDir {
public:
    explicit ScratchDir(const wchar_t* prefix = L"t");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::wstring& Path() const { return m_path; }          // ends without a backslash
    std::wstring File(const wchar_t* name) const { return m_path + L"\\" + name; }

private:
    std::wstring m_path;
};

// Removes a folder tree, clearing read-only attributes on the way.
void RemoveTree(const std::wstring& path);

std::vector<unsigned char> ReadWholeFile(const std::wstring& path);
void WriteWholeFile(const std::wstring& path, const void* data, size_t size);
inline void WriteWholeFile(const std::wstring& path, const std::vector<unsigned char>& bytes)
{
    WriteWholeFile(path, bytes.data(), bytes.size());
}

inline std::vector<unsigned char> AsciiBytes(const char* text)
{
    return std::vector<unsigned char>(text, text + strlen(text));
}

// The low `size` bytes of the value, least significant first.
inline void AppendLittleEndian(std::vector<unsigned char>& bytes, unsigned long long value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A linear congruential generator with the C library's classic constants; each step gives the upper 16 bits.
class SeededRandom {
public:
    explicit SeededRandom(unsigned int seed) : m_state(seed) {}
    unsigned int Next()
    {
        m_state = m_state * 1103515245u + 12345u;
        return m_state >> 16;
    }

private:
    unsigned int m_state;
};
