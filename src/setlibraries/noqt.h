#pragma once

// Forced into every source of the set libraries' build (MIROVA_NO_QT): the
// OpenGL headers that Qt brings otherwise, and stand-ins for the Qt names
// that the shared foundation headers declare but the set libraries never use.

#include <GL/gl.h>
#include <GL/glext.h>

#include <vector>

class QString;
template <typename T>
using QVector = std::vector<T>;
