#pragma once

// The source tree's root folder, where the tests find their fixtures, scripts and corpora.
// Its path is compiled into one generated object of every test program
// (tests/support/sourcedir.cpp.in), so that the test objects themselves are the same
// wherever the tree is cloned.

#include <QString>

#include <string>

namespace TestSupport {

QString SourceDir();

// SourceDir() + relative ("/tests/..."), for the standard library's file calls.
std::string SourcePath(const char* relative);

} // namespace TestSupport
