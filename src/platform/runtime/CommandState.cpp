/*
 * Builds the one shared command state on first use.
 */
#include "CommandState.h"

CommandState& Commands() {
    static CommandState state;
    return state;
}
