// Makes writes of this process fail beyond a file size while it lives: the
// one dependable way to make a file write fail for root, whom permissions do
// not stop. SIGXFSZ is ignored meanwhile, so the write just reports an error.
#pragma once
#include <sys/resource.h>

namespace zorv::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

} // namespace zorv::test
