#pragma once

// What the container fuzz targets share: the input as a file of exactly its
// size on the heap (so that a read past it is caught), and the check that
// every span a locator gives lies inside it.

#include "formats/ByteSpan.h"
#include "formats/MemoryContainerReader.h"
#include "metadata/Tiff.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace chronoscribe;

class FuzzContainerInput {
public:
    FuzzContainerInput(const uint8_t* data, size_t size)
        : m_bytes(reinterpret_cast<const char*>(data), qsizetype(size)), m_reader(m_bytes)
    {
    }

    const ContainerReader& reader() const { return m_reader; }
    uint64_t size() const { return uint64_t(m_bytes.size()); }
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(m_bytes.constData()); }

    void check(const ByteSpan& span) const
    {
        if (!span.liesWithin(size())) {
            std::fprintf(stderr, "span %llu+%llu outside %llu bytes\n", (unsigned long long)span.offset,
                         (unsigned long long)span.length, (unsigned long long)size());
            std::abort();
        }
    }
    void check(const std::optional<ByteSpan>& span) const
    {
        if (span)
            check(*span);
    }
    // Checks a TIFF span and runs the TIFF reader over it, as loading will.
    void checkTiff(const std::optional<ByteSpan>& span) const
    {
        check(span);
        if (span)
            (void)Tiff::fromBytes(data(), span->offset, span->end());
    }

    // The TIFF reader logs every bad offset it meets; at thousands of inputs
    // a second that would be most of the run.
    static void quiet()
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }

private:
    QByteArray m_bytes;
    MemoryContainerReader m_reader;
};
