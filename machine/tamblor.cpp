/*
 * Moves the services in; the objects they reference must outlive the game.
 */
#include "tamblor.h"

#include <utility>

namespace machine {

Tamblor::Tamblor(Services services) : services_(std::move(services)) {}

}  // namespace machine
