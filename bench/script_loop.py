"""The loop bench/script_bench.cpp times in C++ (ReadAndPutEveryKnownLevel), in Python:
every known level of an image read and put back unchanged. Prints the median time of
one loop in nanoseconds, then the same for the loop that also looks at each level's
lists, which makes every record a Python value and reads it back.

    python3 bench/script_loop.py demo.nes
"""

import statistics
import sys
import time

import smb3


def read_and_put(img):
    for where, lvl in img.levels():
        img.put(lvl)


def read_look_and_put(img):
    for where, lvl in img.levels():
        lvl.header, lvl.objects, lvl.enemies
        img.put(lvl)


def median_ns(loop, img, runs=15, batch=20):
    loop(img)  # warm up
    times = []
    for _ in range(runs):
        start = time.perf_counter_ns()
        for _ in range(batch):
            loop(img)
        times.append((time.perf_counter_ns() - start) / batch)
    return statistics.median(times)


def main(path):
    img = smb3.Image.open(path)
    print(f"{median_ns(read_and_put, img):.0f}")
    print(f"{median_ns(read_look_and_put, img):.0f}")


if __name__ == "__main__":
    main(sys.argv[1])
