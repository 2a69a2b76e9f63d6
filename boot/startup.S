// The image's first instruction.
//
// Finds:  kernel mode, working caches and the boot monitor's arguments in a0-a3. The image lies at
//         a word-aligned address in KSEG0 or KSEG1, either on its link range or clear of it.
// Leaves: interrupts off, KSEG0 cacheable, the image fetchable at its link address, the zeroed
//         data cleared and a stack, at the first instruction of boot_kernel. Of the general
//         registers only t0-t3, sp and ra have changed.
//
// Until its last jump this code runs wherever it was loaded, so it branches only relative to the
// program counter. An instruction in a delay slot is indented by one more space.

#include "boot/cache.h"
#include "image/memory_map.h"

#define CP0_COUNT    $9
#define CP0_COMPARE  $11
#define CP0_STATUS   $12
#define CP0_CAUSE    $13
#define CP0_CONFIG   $16
#define CP0_WATCH_LO $18
#define CP0_WATCH_HI $19

#define STATUS_CU0          0x10000000
#define STATUS_MODE         0x1F // KSU, ERL, EXL and IE
#define CONFIG_K0           7
#define CONFIG_K0_WRITEBACK 3

        .section .entry, "ax", @progbits
        .set    noreorder
        .set    noat
        .globl  startup
        .type   startup, @function
startup:
        mtc0    $zero, CP0_WATCH_LO
        mtc0    $zero, CP0_WATCH_HI
        mtc0    $zero, CP0_CAUSE

        mfc0    $t0, CP0_STATUS
        li      $t1, STATUS_CU0 | STATUS_MODE
        or      $t0, $t1
        xori    $t0, STATUS_MODE
        mtc0    $t0, CP0_STATUS
        ehb                                     // a no-op before release 2

        mfc0    $t0, CP0_CONFIG
        li      $t1, ~CONFIG_K0
        and     $t0, $t1
        ori     $t0, CONFIG_K0_WRITEBACK
        mtc0    $t0, CP0_CONFIG
        nop

        mtc0    $zero, CP0_COUNT
        mtc0    $zero, CP0_COMPARE
        ehb

        // ra gets the address at which the label runs, t0 the one for which it was linked.
        bal     .Lprobe
         nop
.Lprobe:
        la      $t0, .Lprobe
        la      $t2, bss_start                  // the end of the link range, from here on
        beq     $ra, $t0, .Lclear_data
         subu   $t0, $ra, $t0

        li      $t1, LINK_ADDRESS
        addu    $t0, $t1
.Lcopy_word:                                    // from t0 to t1
        lw      $t3, 0($t0)
        sw      $t3, 0($t1)
        addiu   $t1, 4
        slt     $t3, $t1, $t2
        bnez    $t3, .Lcopy_word
         addiu  $t0, 4

        // The link range is a whole number of lines, and never empty.
        li      $t1, LINK_ADDRESS
.Lflush_line:
        cache   DATA_HIT_WRITEBACK_INVALIDATE, 0($t1)
        cache   INSTRUCTION_HIT_INVALIDATE, 0($t1)
        addiu   $t1, CACHE_LINE_SIZE
        bne     $t1, $t2, .Lflush_line
         nop
        sync

.Lclear_data:
        la      $t1, bss_end
.Lclear_word:
        addiu   $t2, 4
        bne     $t2, $t1, .Lclear_word
         sw     $zero, -4($t2)

        la      $sp, initial_stack_pointer
        la      $t0, boot_kernel
        jr      $t0
         nop
        .size   startup, . - startup
