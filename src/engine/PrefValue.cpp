/*
 * Gives the lower-case word for a preference's kind, or "?" for a number outside the enum.
 */
#include "engine/PrefValue.h"

namespace engine {

const char* PrefKindName(PrefKind kind) {
    switch (kind) {
    case PrefKind::Int:
        return "int";
    case PrefKind::Float:
        return "float";
    case PrefKind::String:
        return "string";
    }
    return "?";
}

} // namespace engine
