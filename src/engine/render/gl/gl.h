#pragma once
// The one include of the GL ES 3.0 API for the render layer.
#include <GLES3/gl3.h>
