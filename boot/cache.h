// The two operations that turn a line of freshly written memory into fetchable code.
#pragma once

#define DATA_HIT_WRITEBACK_INVALIDATE 0x15
#define INSTRUCTION_HIT_INVALIDATE 0x10
