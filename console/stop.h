// The way every failure ends.
#pragma once

// Holds the CPU on the spot. Interrupts are off, so only a reset ends this.
[[noreturn, gnu::always_inline]] inline void stop() {
  for (;;) {
    asm volatile("");  // A loop with no side effect is undefined, and could be optimised away.
  }
}
