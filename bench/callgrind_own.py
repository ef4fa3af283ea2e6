#!/usr/bin/env python3
"""The program's own instructions in a callgrind profile, function by function.

    bench/callgrind_own.py OUT [CALLS] [top N | fn TEXT]

OUT is a callgrind output, e.g. of the save benchmark counted inside the
save route alone:

    valgrind --tool=callgrind --toggle-collect='TDataPostEx::Save*' \\
        --callgrind-out-file=OUT build-bench/bench/b_save_bench \\
        --benchmark_filter='BM_SaveSale/100000/1/' --benchmark_repetitions=1

Every instruction of the engine and its cipher (libsqlcipher, libcrypto) is
the engine's; the rest (the program, the C and C++ libraries it calls) is
the program's own. A function's own instructions are its own plus, for each
call it makes, the callee's instructions in the share the callee's own are
of its whole: so the heap and copies the engine asks for stay the engine's,
and those the program asks for are the program's. Printed per call of the
route (CALLS, 1 unless given: the saves the profile counted) in thousands,
beside the whole: `top N` the N largest, `fn TEXT` each function whose name
holds TEXT with its calls, largest first. Run it by hand, not in a test.
"""
import collections
import re
import sys


def read(path):
    names, objects, owner = {}, {}, {}
    own = collections.Counter()
    calls = collections.defaultdict(collections.Counter)

    def name(token, table):
        m = re.match(r"\((\d+)\)(?: (.*))?", token)
        if m.group(2) is not None:
            table[m.group(1)] = m.group(2)
        return m.group(1)

    fn = ob = cob = cfn = None
    pending = False
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("ob="):
                ob = name(line[3:], objects)
            elif line.startswith("fn="):
                fn = name(line[3:], names)
                owner[fn] = ob
                cob = None
            elif line.startswith("cob="):
                cob = name(line[4:], objects)
            elif line.startswith("cfn="):
                cfn = name(line[4:], names)
            elif line.startswith("calls="):
                pending = True
            elif line and (line[0].isdigit() or line[0] in "+-*"):
                parts = line.split()
                if len(parts) < 2:
                    continue
                cost = int(parts[1])
                if pending:
                    calls[fn][cfn] += cost
                    if cob is not None:
                        owner.setdefault(cfn, cob)
                    pending = False
                    cob = None
                else:
                    own[fn] += cost
    return names, objects, owner, own, calls


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    path = args.pop(0)
    per = int(args.pop(0)) if args and args[0].isdigit() else 1
    mode = args.pop(0) if args else "top"
    arg = args.pop(0) if args else "60"
    names, objects, owner, self_cost, calls = read(path)

    def engine(f):
        o = objects.get(owner.get(f), "")
        return "libsqlcipher" in o or "libcrypto" in o

    def whole(f):
        return self_cost[f] + sum(calls[f].values())

    share = {}
    open_calls = set()  # the functions whose share is being worked out (a cycle counts none)

    def own(f):
        if f in share:
            return share[f]
        if engine(f) or f in open_calls:
            return 0.0
        open_calls.add(f)
        total = self_cost[f]
        for g, cost in calls[f].items():
            if g != f and whole(g):
                total += cost * min(own(g) / whole(g), 1.0)
        open_calls.discard(f)
        share[f] = total
        return total

    sys.setrecursionlimit(100000)
    every = set(self_cost) | set(calls) | {g for c in calls.values() for g in c}
    for f in every:
        own(f)

    def k(x):
        return f"{x / per / 1e3:9.0f}k"

    if mode == "top":
        for f in sorted(every, key=lambda f: -share.get(f, 0))[: int(arg)]:
            print(f"{k(share.get(f, 0))} own {k(whole(f))} whole  {names.get(f, f)[:150]}")
        return
    for f in every:
        if arg not in names.get(f, ""):
            continue
        print(f"== {k(share.get(f, 0))} own {k(whole(f))} whole  {names[f][:150]}")
        rows = []
        for g, cost in calls[f].items():
            w = whole(g)
            rows.append((cost * (share.get(g, 0) / w if w else 0), cost, g))
        for o, cost, g in sorted(rows, key=lambda r: -r[0])[:15]:
            print(f"   {k(o)} own {k(cost)} whole  {names.get(g, g)[:140]}")


if __name__ == "__main__":
    main()
