/*
 * Creates an OpenGL ES 3 context through EGL's surfaceless platform and makes it current at once,
 * so that drawing goes to framebuffer objects alone.
 */
#include "platform/display/render/OffscreenContext.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace romp {

OffscreenContext::OffscreenContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
    }
    // The context stays null whichever of the steps above failed, so one test covers them all.
    if (!context_) throw std::runtime_error("cannot draw without a window: no OpenGL ES 3 driver was found");
    makeCurrent();
}

// The EGL display belongs to the whole process, so it stays initialised for whoever draws next.
OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context for as long as it is current, so it is released first.
    if (eglGetCurrentContext() == context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

void OffscreenContext::makeCurrent() {
    if (eglGetCurrentContext() != context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace romp
