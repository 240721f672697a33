#pragma once

// OpenGL ES for the renderer's source files. The extension header needs the core one first.
#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>
