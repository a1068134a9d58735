#!/usr/bin/env python3
"""Summarize run-suite.sh output (runs.tsv, experiments.txt) as markdown.

usage: summarize.py RESULTS_DIR
Round 1 of runs.tsv is the warm-up: shown separately, excluded from stats.
Ratios to RefQt are medians of per-round ratios (same round, so a slow spell
on the shared machine hits both sides), not ratios of medians.
"""
import collections
import re
import statistics as st
import sys
from pathlib import Path

out = Path(sys.argv[1])
rows = [l.rstrip("\n").split("\t") for l in (out / "runs.tsv").read_text().splitlines()]
head, rows = rows[0], rows[1:]
recs = [dict(zip(head, r)) for r in rows]
for r in recs:
    for k in head:
        if k != "name":
            r[k] = float(r[k])

order = []
for r in recs:
    if r["name"] not in order:
        order.append(r["name"])
by = collections.defaultdict(list)
warm = {}
for r in recs:
    if r["round"] == 1:
        warm[r["name"]] = r
    else:
        by[r["name"]].append(r)
ref = {int(r["round"]): r for r in by.get("RefQt", [])}


def col(name, key):
    return [r[key] for r in by[name] if r[key] >= 0]


def paired_ratio(name, key, ref=ref):
    vals = [r[key] / ref[int(r["round"])][key] for r in by[name]
            if int(r["round"]) in ref and r[key] > 0 and ref[int(r["round"])][key] > 0]
    return st.median(vals) if vals else float("nan")


def mmm(v, fmt="{:.0f}"):
    if not v:
        return "n/a"
    return (fmt + " ({}–{})").format(st.median(v), fmt.format(min(v)), fmt.format(max(v)))


print("| program | runs | time to window, ms: median (min–max) | first paint, ms | "
      "RSS, MiB: median (min–max) | PSS, MiB | ttw ÷ RefQt | RSS ÷ RefQt | "
      "threads | .so mapped | first run ttw, ms |")
print("|---|---|---|---|---|---|---|---|---|---|---|")
for n in order:
    ttw, paint = col(n, "ttw_ms"), col(n, "paint_ms")
    rss = [x / 1024 for x in col(n, "rss_kb")]
    pss = [x / 1024 for x in col(n, "pss_kb")]
    w = warm.get(n)
    first = f"{w['ttw_ms']:.0f}" if w else "n/a"
    pmed = f"{st.median(paint):.0f}" if paint else "n/a"
    print(f"| {n} | {len(ttw)} | {mmm(ttw)} | {pmed} | {mmm(rss, '{:.1f}')} | "
          f"{st.median(pss):.1f} | {paired_ratio(n, 'ttw_ms'):.2f} | {paired_ratio(n, 'rss_kb'):.2f} | "
          f"{st.median(col(n, 'threads')):.0f} | {st.median(col(n, 'libs')):.0f} | {first} |")

# Mensura's variants (another language, another build) beside Mensura itself, same rounds.
variants = [n for n in order if n.startswith("Mensura_")]
if "Mensura" in by and variants:
    mensura = {int(r["round"]): r for r in by["Mensura"]}
    print("\n| variant | runs | ttw ÷ Mensura | paint ÷ Mensura | RSS ÷ Mensura |")
    print("|---|---|---|---|---|")
    for n in variants:
        print(f"| {n} | {len(by[n])} | {paired_ratio(n, 'ttw_ms', mensura):.3f} | "
              f"{paired_ratio(n, 'paint_ms', mensura):.3f} | "
              f"{paired_ratio(n, 'rss_kb', mensura):.3f} |")

loads = [r["load1"] for r in recs]
print(f"\nload average (1 min) during the rounds: median {st.median(loads):.1f}, "
      f"min {min(loads):.1f}, max {max(loads):.1f}")
for n in ("RefX", "RefQt"):
    m = col(n, "main_ms")
    if m:
        print(f"{n}: exec -> main() median {st.median(m):.1f} ms (min {min(m):.1f}, max {max(m):.1f}); "
              f"map -> first damage median {st.median([r['paint_ms'] - r['map_ms'] for r in by[n]]):.1f} ms")

# experiments (run-suite.sh with EXPERIMENTS=0 leaves them out)
exp_file = out / "experiments.txt"
exp = exp_file.read_text().splitlines() if exp_file.exists() else []
if not exp:
    sys.exit(0)
kv = re.compile(r"(\w+)=(-?[0-9.]+)")
groups = collections.defaultdict(list)
facts = {}
for line in exp:
    tag = line.split()[0]
    if "=" in line:
        groups[tag].append({k: float(v) for k, v in kv.findall(line)})
    else:
        parts = line.split()
        if tag == "xdotool_poll_ttw_ms":
            groups[tag].append({"ttw_ms": float(parts[1])})
        else:
            facts[tag] = " ".join(parts[1:])

print("\n| experiment | n | median | min | max |")
print("|---|---|---|---|---|")


def row(label, tag, key, skip_first=False):
    g = groups.get(tag, [])
    if skip_first:
        g = g[1:]
    v = [d[key] for d in g if key in d and d[key] >= 0]
    if v:
        print(f"| {label} | {len(v)} | {st.median(v):.1f} | {min(v):.1f} | {max(v):.1f} |")


row("RefX via xdotool search --sync polling: ttw ms", "xdotool_poll_ttw_ms", "ttw_ms")
for plat in ("xcb", "offscreen"):
    t = f"exit_{plat}"
    row(f"RefQt {plat}: exec -> main() ms", t, "main_ms", True)
    for k, lab in (("app_ms", "QApplication built"), ("built_ms", "widgets built"),
                   ("show_ms", "after show()"), ("paint_ms", "first paint")):
        row(f"RefQt {plat}: main() -> {lab} ms (QElapsedTimer)", t, k, True)
    row(f"RefQt {plat}: exec -> exit wall ms (quit after first paint)", t, "wall_ms", True)
row("fontconfig cold cache (new dir), offscreen: wall ms", "fc_cold", "wall_ms")
row("fontconfig warm cache (reused), offscreen: wall ms", "fc_warm", "wall_ms")
row("fontconfig cold cache, offscreen: main() -> widgets built ms", "fc_cold", "built_ms")
row("fontconfig warm cache, offscreen: main() -> widgets built ms", "fc_warm", "built_ms")
row("fontconfig cold cache, on X: ttw ms", "fc_cold_x", "ttw_ms")
row("fontconfig warm cache, on X: ttw ms", "fc_warm_x", "ttw_ms")
row("RefQt files dropped from page cache: ttw ms", "pagecache_cold", "ttw_ms")
row("RefQt same files warm (next run): ttw ms", "pagecache_warm", "ttw_ms")
row("RefQt files dropped from page cache: exec -> main() ms", "pagecache_cold", "main_ms")
row("RefQt same files warm: exec -> main() ms", "pagecache_warm", "main_ms")

print("\nfacts:")
for k, v in facts.items():
    print(f"- {k}: {v}")
