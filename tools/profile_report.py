#!/usr/bin/env python3
"""Summarises a benchmark profile written by bench/SamplingProfiler.h.

    tools/profile_report.py PROGRAM.exe SAMPLES [--top N] [--focus TEXT]

Prints the functions of the program by the share of samples they are on the stack in (inclusive), the system
calls the samples stop in, each with the innermost function of the program that led there, and, with --focus,
what the first function whose name holds TEXT spends its time on (its direct callees).
"""
import argparse
import collections
import re
import subprocess


def image_base(program):
    out = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", program], capture_output=True, text=True).stdout
    match = re.search(r"^ImageBase\s+([0-9a-fA-F]+)", out, re.M)
    return int(match.group(1), 16)


def symbolize(program, rvas):
    base = image_base(program)
    rvas = sorted(rvas)
    # A return address points after the call: one byte back lands inside the calling line.
    addresses = ["%x" % (base + rva - 1) for rva in rvas]
    out = subprocess.run(["x86_64-w64-mingw32-addr2line", "-f", "-C", "-e", program], input="\n".join(addresses),
                         capture_output=True, text=True).stdout.splitlines()
    names = {}
    for i, rva in enumerate(rvas):
        name = out[2 * i] if 2 * i < len(out) else "?"
        names[rva] = re.sub(r"\(.*", "", name)
    return names


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("samples")
    parser.add_argument("--top", type=int, default=40)
    parser.add_argument("--focus", action="append", default=[])
    args = parser.parse_args()

    samples = [line.split() for line in open(args.samples) if line.strip()]
    rvas = {int(f[4:], 16) for s in samples for f in s if f.startswith("exe+")}
    names = symbolize(args.program, rvas)

    def name(frame):
        if frame.startswith("exe+"):
            return names[int(frame[4:], 16)]
        return re.sub(r"\+[0-9a-f]+$", "", frame)

    stacks = [[name(f) for f in s] for s in samples]
    total = len(stacks)
    print("%d samples" % total)

    inclusive = collections.Counter()
    for stack in stacks:
        for fn in set(stack):
            inclusive[fn] += 1
    print("\n-- inclusive --")
    for fn, n in inclusive.most_common(args.top):
        print("%6.1f%%  %s" % (100.0 * n / total, fn))

    leaves = collections.Counter()
    for s, stack in zip(samples, stacks):
        inner = next((name(f) for f in s if f.startswith("exe+")), "?")
        leaves[(stack[0], inner)] += 1
    print("\n-- where the samples stop (leaf <- innermost program function) --")
    for (leaf, inner), n in leaves.most_common(args.top):
        print("%6.1f%%  %s  <-  %s" % (100.0 * n / total, leaf, inner))

    for focus in args.focus:
        callees = collections.Counter()
        hits = 0
        for stack in stacks:
            idx = next((i for i in range(len(stack) - 1, -1, -1) if focus in stack[i]), None)
            if idx is None:
                continue
            hits += 1
            callees[stack[idx - 1] if idx > 0 else "(self)"] += 1
        print("\n-- %s: %d samples (%.1f%%), by direct callee --" % (focus, hits, 100.0 * hits / max(total, 1)))
        for fn, n in callees.most_common(args.top):
            print("%6.1f%%  %s" % (100.0 * n / max(hits, 1), fn))


if __name__ == "__main__":
    main()
