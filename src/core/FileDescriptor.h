#pragma once

#include <unistd.h>

namespace quorbel {

// An open file descriptor, closed when it goes out of scope; -1 holds none.
struct FileDescriptor {
  int value = -1;

  explicit FileDescriptor(int descriptor) : value(descriptor) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (value >= 0) ::close(value);
  }

  // Hands the descriptor on; this no longer closes it.
  int release() {
    const int released = value;
    value = -1;
    return released;
  }
};

}  // namespace quorbel
