#pragma once

#include "network/updater.h"

namespace Vreo {
namespace App {

// The version check of the laboratory service. The program keeps one for its
// whole run; start-up starts no check with it.
using Updater = Utils::Updater;

} // namespace App
} // namespace Vreo
