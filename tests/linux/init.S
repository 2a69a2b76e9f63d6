// The kernel's first process: prints the line that the test waits for.

#include <asm/unistd.h>

        .section .rodata
line:   .ascii  "init: Linux is up\n"
        length = . - line

        .text
        .globl  __start
__start:
        li      $a0, 1                          // standard output
        la      $a1, line
        li      $a2, length
        li      $v0, __NR_write
        syscall

.Lsleep:                                        // The kernel panics if init ends.
        li      $v0, __NR_pause
        syscall
        b       .Lsleep
