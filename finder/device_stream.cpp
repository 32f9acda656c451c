// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_stream.h"

#include <QIODevice>

#include <cerrno>
#include <utility>

namespace tarvel::finder {

DeviceBuffer::DeviceBuffer(QIODevice& device, Watcher watcher) : device_(device), watcher_(std::move(watcher)) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Whatever is left is written by the owner's flush; nothing may throw here.
DeviceBuffer::~DeviceBuffer() = default;

bool DeviceBuffer::flushBuffer() {
    const qint64 size = pptr() - pbase();
    bool written = size == 0;
    if (!written && (!watcher_ || watcher_(std::string_view(pbase(), std::size_t(size))))) {
        errno = 0;
        written = device_.write(pbase(), size) == size;
        if (!written) write_errno_ = errno;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

DeviceBuffer::int_type DeviceBuffer::overflow(int_type c) {
    if (!flushBuffer()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DeviceBuffer::sync() { return flushBuffer() ? 0 : -1; }

}  // namespace tarvel::finder
