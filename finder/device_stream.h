// SPDX-License-Identifier: GPL-3.0-or-later
// A standard output stream onto a Qt device (a QSaveFile), so that the
// table library's writers, which write to any std::ostream, write a file
// as they write standard output: in blocks, as the rows are computed,
// without holding the table. A failed write of the device sets the stream's
// badbit; so does a watcher of the blocks that asks to stop (a cancel).
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <utility>

class QIODevice;

namespace tarvel::finder {

class DeviceBuffer final : public std::streambuf {
public:
    // Sees each block before it is written; false stops the writing.
    using Watcher = std::function<bool(std::string_view block)>;

    explicit DeviceBuffer(QIODevice& device, Watcher watcher = {});
    ~DeviceBuffer() override;

    // errno as the last failed write left it; 0 if it set none. Qt reports
    // a short write (a full disk) without an error of its own.
    int writeErrno() const { return write_errno_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool flushBuffer();

    QIODevice& device_;
    Watcher watcher_;
    int write_errno_ = 0;
    std::array<char, 64 * 1024> buffer_;
};

class DeviceStream final : public std::ostream {
public:
    explicit DeviceStream(QIODevice& device, DeviceBuffer::Watcher watcher = {})
        : std::ostream(nullptr), buffer_(device, std::move(watcher)) {
        rdbuf(&buffer_);
    }
    int writeErrno() const { return buffer_.writeErrno(); }

private:
    DeviceBuffer buffer_;
};

}  // namespace tarvel::finder
