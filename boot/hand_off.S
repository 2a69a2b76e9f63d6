// enter_kernel(args, address). In assembly, because a call from C++ would leave the caller's frame
// on the stack, unless the optimiser happened to make it a tail call.

        .section .text.enter_kernel, "ax", @progbits
        .set    noreorder
        .globl  enter_kernel
        .type   enter_kernel, @function
enter_kernel:
        move    $t9, $a1
        lw      $a3, 12($a0)
        lw      $a2, 8($a0)
        lw      $a1, 4($a0)
        lw      $a0, 0($a0)
        la      $sp, initial_stack_pointer
        jr      $t9
         nop                                    // delay slot
        .size   enter_kernel, . - enter_kernel
