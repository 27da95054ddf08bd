#pragma once
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace velnora {

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the setjmp of
// the function that set the trap up. Only plain C objects may live across that jump, so it skips no
// destructor.
struct JpegErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

inline void JumpOnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrorTrap*>(info->err)->jump, 1); }

}  // namespace velnora
