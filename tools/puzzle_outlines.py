#!/usr/bin/env python3
"""Draws the outlines of the twenty-two animal puzzles and writes them as C++ data.

    python3 tools/puzzle_outlines.py > src/puzzle/pzl_outline_data.cpp
    python3 tools/puzzle_outlines.py --preview sheet.png   # every animal, each form in a colour

Every animal's outline is one closed line cut into the stretches of its four pieces (forms 0 to
3), each form a list of straight segments and a list of stars, in absolute room pixels. The
hamster and the pig's form 1 are taken as they were given; the other animals are this project's
own drawings, made here to the counts and rules that the table's validator test checks.

An animal is drawn as its outline walked once round, stretch by stretch: each stretch belongs to
one form and runs from one seam to the next (the last point of a stretch is the first of the
next one). A form holds one stretch, or two (a band across the figure: the two chains on either
side). The drawings are made in each animal's own units and fitted into the outline area; a
form whose drawing has fewer segments than its count has its longest segments halved until the
count is met. Stars go on the seams the table chooses, on free ends, and on the sharpest other
corners; the scale ranges are the template's, form by form, but for the stars that have their
own. Standard library only; the output is the same on every run.
"""

import math
import struct
import sys
import zlib

# ---------------------------------------------------------------------------------------------
# What every entry must meet.

# Segments and stars per form, in table order.
COUNTS = {
    "cat": ((10, 5, 15, 8), (6, 3, 3, 3)),
    "rabbit": ((13, 11, 4, 7), (7, 4, 1, 4)),
    "bear": ((12, 3, 10, 4), (5, 2, 5, 3)),
    "elephant": ((12, 13, 10, 10), (6, 5, 5, 4)),
    "camel": ((15, 18, 17, 13), (7, 4, 6, 4)),
    "zebra": ((11, 4, 10, 16), (5, 1, 4, 6)),
    "pig": ((9, 9, 5, 7), (4, 3, 2, 4)),
    "hamster": ((9, 6, 4, 7), (5, 2, 2, 3)),
    "crocodile": ((8, 9, 9, 6), (4, 4, 3, 4)),
    "parrot": ((14, 9, 8, 11), (6, 4, 3, 4)),
    "fish": ((10, 7, 7, 4), (5, 3, 3, 3)),
    "cow": ((20, 14, 7, 10), (10, 3, 3, 4)),
    "owl": ((8, 7, 8, 7), (5, 5, 3, 2)),
    "dolphin": ((10, 7, 9, 14), (4, 4, 4, 7)),
    "penguin": ((15, 9, 9, 9), (5, 4, 4, 3)),
    "turtle": ((6, 15, 13, 10), (2, 5, 4, 3)),
    "rhino": ((23, 7, 7, 8), (7, 3, 3, 3)),
    "dog": ((14, 11, 8, 10), (6, 4, 2, 6)),
    "cock": ((7, 13, 7, 16), (4, 5, 4, 5)),
    "lion": ((14, 6, 10, 10), (6, 3, 4, 6)),
    "fox": ((12, 9, 7, 13), (9, 4, 4, 5)),
    "lamb": ((11, 7, 15, 17), (6, 4, 5, 5)),
}
ANIMALS = list(COUNTS)

# The outline area: segment ends and stars stay inside it (stars a little further in).
AREA = (267, 25, 985, 616)
STAR_AREA = (267, 25, 979, 614)
FIT_MARGIN = 14

# The template's scale ranges, form by form, in star order.
TEMPLATE_RANGES = [
    ["0.75-1", "0.75-1", "0.83-0.95", "0.76-0.8", "0.67-0.81"],
    ["0.76-0.85", "0.66-0.72", "0.89-0.98", "0.83-0.95", "0.76-0.8", "0.67-0.81"],
    ["0.62-0.73", "0.52-0.63", "0.74-0.93", "0.83-0.95", "0.76-0.8", "0.67-0.81"],
    ["0.83-0.95", "0.82-0.93", "0.77-0.88", "0.84-0.97", "0.77-0.85", "0.79-0.86", "0.87-0.97"],
]

# Ranges of the stars that have their own, used in turn.
OWN_RANGES = (
    "0.7-0.97 0.9-0.91 0.78-0.9 0.8-0.92 0.72-0.84 0.85-0.94 0.6-0.75 0.68-0.79 0.81-0.89 "
    "0.74-0.86 0.88-0.96 0.64-0.78 0.79-0.91 0.83-0.9 0.71-0.83 0.86-0.98 0.58-0.7 0.77-0.92 "
    "0.8-0.87 0.69-0.88 0.84-0.93 0.73-0.81 0.87-0.95 0.65-0.8 0.82-0.97 0.75-0.86 0.91-0.99 "
    "0.63-0.74 0.78-0.84 0.85-0.99 0.7-0.82 0.81-0.95 0.76-0.9 0.88-0.93 0.66-0.85 0.79-0.93 "
    "0.72-0.89 0.84-0.9 0.93-0.98").split()

# How the ranges fall over all stars: how many keep the template's, and how many of those in
# each of the commonest ranges leave it for one of their own.
TEMPLATE_KEPT = 289
LEAVE = {"0.83-0.95": 12, "0.76-0.8": 4, "0.75-1": 0, "0.82-0.93": 0}
OWN_082_093 = 4  # own ranges that take 0.82-0.93 all the same

SEAM_STARS = 37          # seams that carry a star ...
SEAM_STARS_HIGHER = 7    # ... of which in the higher-numbered form
OFF_CORNER_STARS = 14    # stars a pixel or two off their corner
OFFSETS = [(2, 1), (-1, 2), (1, -2), (-2, -1), (2, -2), (-2, 2), (1, 2), (-2, 1)]

# ---------------------------------------------------------------------------------------------
# The given drawings, point for point.

HAMSTER = {
    "segments": [
        [(748, 216, 759, 189), (759, 189, 740, 118), (740, 118, 711, 137), (711, 137, 665, 48),
         (665, 48, 589, 136), (589, 136, 550, 117), (550, 117, 543, 161), (543, 161, 534, 187),
         (534, 187, 542, 216)],
        [(542, 216, 538, 242), (538, 242, 487, 292), (487, 292, 477, 340),
         (748, 216, 750, 242), (750, 242, 804, 298), (804, 298, 811, 340)],
        [(477, 340, 470, 416), (470, 416, 473, 465), (811, 340, 813, 409), (813, 409, 808, 465)],
        [(473, 465, 504, 531), (504, 531, 564, 565), (564, 565, 582, 599), (582, 599, 646, 584),
         (646, 584, 710, 598), (710, 598, 786, 521), (786, 521, 808, 465)],
    ],
    "stars": [
        [(748, 216, "0.75", "1"), (740, 118, "0.75", "1"), (665, 48, "0.83", "0.95"),
         (550, 117, "0.76", "0.8"), (542, 216, "0.86", "0.92")],
        [(477, 340, "0.76", "0.85"), (811, 340, "0.66", "0.72")],
        [(473, 465, "0.62", "0.73"), (808, 465, "0.52", "0.63")],
        [(582, 599, "0.83", "0.95"), (646, 584, "0.82", "0.93"), (710, 598, "0.77", "0.88")],
    ],
}

PIG_FORM_1 = {
    "segments": [(650, 151, 746, 111), (746, 111, 757, 200), (757, 200, 718, 253),
                 (718, 253, 794, 258), (794, 258, 857, 319), (857, 319, 891, 278),
                 (891, 278, 884, 224), (857, 319, 916, 324), (916, 324, 940, 343)],
    "stars": [(757, 200, "0.76", "0.85"), (794, 258, "0.66", "0.72"),
              (884, 224, "0.96", "0.99")],
}

# ---------------------------------------------------------------------------------------------
# The project's own drawings.
#
# Each animal: its stretches in order round the outline, each (form, points, options). Options:
#   "shared": i      the form's two chains both start from point i (the cat's head)
#   "branch": (i, pts)   a branch leaves the outline at point i and ends free at the last of pts
#   "tail": (i, s, q, loop)   the zebra's tail: from point i one segment to the seam s with the
#                    form of the next stretch, one on to q, then a loop of five through loop
# "room": the points are room pixels already (the pig, whose form 1 is given).

DRAWINGS = {
    "cat": [
        (0, [(31, 40), (27, 32), (25, 21), (28, 2), (35, 15), (46, 14), (57, 15), (64, 2),
             (67, 21), (65, 32)], {"shared": 5}),
        (1, [(61, 40), (68, 47), (72, 58), (74, 70), (74, 80)], {}),
        (2, [(75, 87), (80, 84), (85, 77), (87, 67), (86, 58), (90, 53), (94, 59), (95, 70),
             (93, 81), (87, 90), (77, 96), (66, 98), (60, 93), (54, 98), (46, 98)], {}),
        (3, [(40, 98), (34, 93), (28, 98), (24, 90), (23, 78), (24, 64), (26, 52), (28, 45)],
         {}),
    ],
    "rabbit": [
        (0, [(14, 52), (6, 47), (3, 41), (8, 35), (16, 30), (21, 15), (25, 2), (30, 3), (31, 19),
             (38, 5), (43, 5), (41, 22), (44, 32)], {}),
        (1, [(47, 40), (56, 44), (65, 50), (72, 57), (77, 66), (83, 64), (88, 68), (88, 75),
             (83, 79), (80, 84), (79, 88)], {}),
        (2, [(76, 92), (70, 98), (46, 100), (44, 95)], {}),
        (3, [(50, 92), (40, 94), (30, 99), (24, 96), (26, 90), (22, 78), (18, 64)], {}),
    ],
    "bear": [
        (0, [(20, 38), (14, 28), (15, 14), (12, 5), (20, 0), (27, 5), (40, 3), (53, 5), (60, 0),
             (68, 5), (65, 14), (66, 28)], {}),
        (1, [(60, 38), (72, 48), (76, 64)], {}),
        (2, [(74, 78), (72, 88), (76, 98), (58, 100), (55, 91), (40, 90), (25, 91), (22, 100),
             (4, 98), (8, 88)], {}),
        (3, [(6, 78), (4, 64), (8, 48), (14, 42)], {}),
    ],
    "elephant": [
        (1, [(30, 6), (40, 3), (52, 1), (64, 2), (75, 5), (84, 10), (90, 17), (93, 25), (98, 38),
             (95, 39), (91, 31), (92, 42)], {}),
        (2, [(92, 54), (93, 66), (94, 76), (88, 78), (80, 77), (79, 65), (73, 61), (64, 60),
             (56, 61), (52, 61)], {}),
        (3, [(48, 62), (48, 77), (40, 78), (33, 77), (33, 63), (29, 58), (25, 56), (16, 61),
             (21, 52), (19, 48)], {}),
        (0, [(16, 50), (13, 58), (11, 66), (8, 72), (3, 74), (0, 69), (4, 67), (6, 56), (6, 44),
             (6, 30), (11, 14), (20, 6)], {}),
    ],
    "camel": [
        (0, [(24, 46), (20, 38), (15, 30), (10, 24), (5, 20), (1, 18), (0, 13), (4, 8), (11, 6),
             (17, 4), (19, 0), (23, 3), (24, 10), (26, 20), (28, 30)], {}),
        (1, [(32, 38), (36, 32), (40, 24), (45, 18), (50, 17), (55, 22), (58, 29), (61, 28),
             (64, 21), (69, 16), (74, 17), (78, 23), (81, 31), (86, 36), (90, 42), (94, 48),
             (96, 58), (93, 58)], {}),
        (2, [(90, 51), (90, 63), (91, 88), (86, 90), (85, 66), (81, 66), (80, 89), (75, 90),
             (74, 75), (73, 63), (66, 61), (58, 61), (52, 61)], {}),
        (3, [(48, 61), (44, 63), (44, 88), (39, 90), (38, 66), (35, 66), (34, 89), (29, 90),
             (28, 64), (27, 56), (25, 50)], {}),
    ],
    "zebra": [
        (0, [(24, 56), (18, 42), (8, 38), (1, 33), (3, 25), (11, 8), (13, -6), (18, 5), (24, 2),
             (27, 10), (32, 8)], {}),
        (1, [(40, 26), (70, 27), (92, 30)],
         {"tail": (2, (100, 44), (102, 60), [(105, 66), (105, 76), (101, 79), (98, 70)])}),
        (3, [(94, 40), (93, 54), (94, 84), (96, 90), (89, 90), (88, 64), (84, 64), (84, 88),
             (78, 90), (77, 64)], {}),
        (2, [(70, 58), (46, 58), (44, 88), (38, 90), (38, 66), (35, 66), (34, 88), (28, 90),
             (28, 62), (26, 58)], {}),
    ],
    "pig": [
        (0, [(555, 510), (552, 576), (508, 576), (498, 500), (425, 445), (395, 365), (355, 345),
             (385, 300), (470, 215)], {"room": True}),
        (1, [(650, 151), (746, 111), (757, 200), (718, 253), (794, 258), (857, 319), (916, 324)],
         {"branch": (5, [(891, 278), (884, 224)])}),
        (2, [(940, 343), (970, 340), (976, 392), (938, 398), (910, 424)], {}),
        (3, [(868, 440), (852, 520), (850, 576), (808, 576), (802, 515), (700, 522),
             (600, 518)], {}),
    ],
    "crocodile": [
        (0, [(25, 30), (21, 24), (16, 24), (13, 30), (2, 33), (0, 37), (4, 41), (14, 43)], {}),
        (1, [(25, 44), (28, 46), (29, 53), (35, 53), (36, 47)], {}),
        (2, [(48, 47), (58, 47), (60, 53), (66, 53), (66, 46)], {}),
        (3, [(72, 44), (82, 43), (92, 42), (100, 40), (90, 38), (81, 37)], {}),
        (2, [(72, 36), (66, 32), (60, 27), (54, 29)], {}),
        (1, [(48, 27), (43, 25), (38, 28), (33, 26)], {}),
    ],
    "parrot": [
        (0, [(16, 36), (10, 31), (9, 25), (4, 27), (0, 21), (2, 14), (8, 9), (14, 6), (17, 0),
             (22, 4), (27, 1), (30, 7), (35, 13), (37, 22)], {}),
        (1, [(40, 32), (46, 40), (50, 50), (52, 60), (52, 70), (51, 78), (46, 75), (43, 80),
             (41, 84)], {}),
        (2, [(38, 86), (43, 104), (41, 120), (36, 111), (32, 120), (28, 104), (28, 94),
             (28, 88)], {}),
        (3, [(26, 82), (24, 88), (21, 92), (19, 86), (15, 90), (14, 82), (10, 72), (8, 62),
             (8, 52), (10, 44), (13, 39)], {}),
    ],
    "fish": [
        (0, [(25, 8), (16, 12), (9, 18), (4, 25), (0, 29), (5, 31), (0, 34), (4, 39), (9, 44),
             (16, 49)], {}),
        (1, [(25, 52), (34, 55), (38, 62), (44, 56)], {}),
        (2, [(52, 56), (60, 55), (64, 60), (68, 50)], {}),
        (3, [(76, 40), (100, 55), (92, 30), (100, 5)], {}),
        (2, [(76, 20), (68, 12), (60, 7)], {}),
        (1, [(50, 4), (38, 0), (33, 5)], {}),
    ],
    "cow": [
        (0, [(24, 56), (20, 48), (15, 42), (8, 40), (2, 38), (0, 31), (2, 24), (6, 16), (8, 8),
             (5, 0), (12, 5), (17, 5), (22, 0), (22, 8), (26, 11), (34, 8), (29, 15), (34, 18),
             (40, 19), (44, 20)], {}),
        (1, [(50, 20), (58, 18), (66, 19), (74, 18), (82, 18), (89, 19), (95, 23), (97, 30),
             (97, 38), (96, 44)], {"branch": (6, [(104, 30), (106, 46), (105, 58)])}),
        (2, [(95, 50), (94, 62), (95, 78), (88, 78), (86, 64), (82, 64), (80, 60)], {}),
        (3, [(76, 60), (72, 65), (66, 66), (63, 61), (46, 61), (35, 62), (35, 78), (28, 78),
             (27, 64), (25, 60)], {}),
    ],
    "owl": [
        (0, [(5, 35), (4, 20), (8, 2), (18, 12), (30, 11), (42, 12), (52, 2), (56, 20)], {}),
        (1, [(55, 35), (59, 44), (61, 52)], {}),
        (2, [(60, 60), (61, 70), (59, 79), (62, 86)], {}),
        (3, [(52, 88), (46, 92), (44, 100), (38, 95), (22, 95), (16, 100), (14, 92)], {}),
        (2, [(8, 88), (-2, 86), (1, 79), (-1, 70)], {}),
        (1, [(0, 60), (0, 53), (2, 46), (3, 41)], {}),
    ],
    "dolphin": [
        (0, [(28, 14), (20, 15), (13, 19), (9, 24), (2, 26), (0, 28), (3, 30), (10, 31), (18, 33),
             (24, 36)], {}),
        (1, [(30, 38), (36, 48), (39, 41), (44, 41)], {}),
        (2, [(52, 40), (58, 40), (64, 38), (70, 35), (75, 32)], {}),
        (3, [(80, 29), (85, 28), (89, 27), (93, 31), (97, 37), (100, 44), (98, 35), (96, 28),
             (95, 24), (98, 17), (100, 10), (96, 16), (91, 21), (86, 22)], {}),
        (2, [(80, 22), (72, 18), (64, 15), (56, 13)], {}),
        (1, [(52, 12), (47, 2), (40, 9)], {}),
    ],
    "penguin": [
        (0, [(10, 35), (8, 28), (0, 24), (7, 21), (8, 15), (12, 8), (18, 3), (26, 1), (34, 2),
             (40, 6), (44, 12), (46, 19), (47, 25), (48, 31), (49, 36)], {}),
        (1, [(50, 40), (53, 46), (62, 60), (56, 58)], {}),
        (2, [(57, 66), (59, 72), (59, 78), (57, 84)], {}),
        (3, [(53, 89), (52, 94), (58, 99), (42, 100), (36, 96), (24, 96), (18, 100), (2, 99),
             (8, 94)], {}),
        (2, [(6, 89), (3, 85), (1, 80), (0, 74), (1, 69)], {}),
        (1, [(3, 66), (4, 60), (-4, 58), (3, 47), (6, 41)], {}),
    ],
    "turtle": [
        (0, [(22, 38), (14, 33), (6, 31), (0, 35), (1, 41), (9, 44)], {}),
        (1, [(22, 46), (25, 52), (23, 58), (27, 59), (31, 58), (32, 51), (37, 50), (44, 50)], {}),
        (2, [(50, 50), (56, 50), (61, 51), (62, 57), (66, 59), (70, 59), (72, 57), (72, 51),
             (75, 48)], {}),
        (3, [(78, 46), (84, 46), (93, 48), (86, 43), (82, 41), (81, 37), (80, 33), (79, 29),
             (77, 24), (75, 21)], {}),
        (2, [(72, 18), (66, 13), (60, 10), (55, 9)], {}),
        (1, [(50, 8), (43, 9), (36, 12), (30, 17), (26, 23), (24, 29), (21, 35)], {}),
    ],
    "rhino": [
        (0, [(26, 58), (20, 56), (12, 56), (5, 54), (0, 48), (3, 42), (2, 16), (10, 36), (13, 35),
             (15, 26), (18, 34), (22, 31), (26, 28), (27, 16), (31, 26), (33, 24), (35, 14),
             (38, 22), (44, 18)], {}),
        (1, [(52, 18), (72, 17), (88, 24)],
         {"branch": (2, [(95, 28), (98, 36), (101, 41), (99, 47)])}),
        (2, [(93, 38), (95, 50), (95, 62), (94, 76), (84, 76), (83, 62), (78, 58)], {}),
        (3, [(72, 58), (56, 60), (42, 60), (42, 76), (32, 76), (31, 66), (28, 62)], {}),
    ],
    "dog": [
        (0, [(24, 52), (18, 44), (10, 40), (3, 38), (0, 33), (1, 28), (9, 27), (13, 20), (17, 14),
             (24, 11), (31, 13), (35, 25), (31, 28), (34, 31)], {}),
        (1, [(40, 30), (55, 31), (70, 30), (81, 28), (87, 22), (92, 12), (95, 5), (95, 14),
             (91, 26), (89, 33), (89, 40)], {}),
        (2, [(88, 46), (88, 58), (90, 70), (83, 71), (81, 60), (78, 54), (74, 53), (70, 53)], {}),
        (3, [(66, 53), (54, 54), (42, 54), (40, 62), (40, 70), (33, 71), (32, 62), (30, 58),
             (27, 56), (25, 54)], {}),
    ],
    "cock": [
        (0, [(10, 22), (12, 12), (15, 4), (19, 10), (23, 2), (26, 10), (30, 6)], {}),
        (1, [(28, 18), (30, 28), (34, 38), (44, 42), (54, 40), (62, 34), (66, 24), (70, 12),
             (76, 3), (78, 14), (84, 6), (88, 0), (88, 14)], {}),
        (2, [(91, 26), (96, 38), (98, 52), (91, 46), (88, 60), (82, 52), (77, 58)], {}),
        (3, [(74, 56), (66, 64), (56, 68), (55, 78), (55, 88), (62, 91), (46, 91), (49, 88),
             (49, 76), (40, 70), (28, 62), (20, 50), (17, 40), (13, 45), (9, 38), (1, 29)], {}),
    ],
    "lion": [
        (0, [(28, 60), (20, 62), (16, 54), (8, 52), (1, 46), (2, 38), (6, 32), (3, 22), (10, 16),
             (12, 6), (20, 9), (27, 1), (32, 10), (40, 10)], {}),
        (1, [(46, 24), (58, 27), (72, 27), (84, 28), (91, 33), (94, 40)], {}),
        (2, [(94, 46), (101, 52), (104, 62), (109, 67), (105, 74), (100, 67), (99, 58), (94, 56),
             (94, 76), (87, 76)], {}),
        (3, [(84, 62), (66, 60), (48, 60), (42, 63), (42, 76), (35, 76), (34, 66), (32, 76),
             (26, 76), (27, 64)], {}),
    ],
    "fox": [
        (0, [(36, 22), (29, 16), (30, 1), (24, 9), (21, 2), (17, 11), (10, 17), (1, 24), (1, 28),
             (8, 30), (15, 33), (21, 39)], {}),
        (1, [(26, 46), (28, 58), (27, 70), (22, 72), (33, 72), (34, 60), (38, 57), (50, 57),
             (60, 56)], {}),
        (2, [(66, 55), (70, 60), (70, 70), (65, 72), (76, 72), (77, 60), (80, 52)], {}),
        (3, [(82, 46), (89, 51), (97, 54), (106, 53), (113, 47), (107, 41), (99, 37), (91, 35),
             (84, 31), (76, 27), (64, 24), (52, 22), (44, 22)], {}),
    ],
    "lamb": [
        (0, [(20, 48), (12, 44), (4, 40), (0, 33), (3, 25), (9, 17), (16, 12), (23, 12), (32, 15),
             (25, 20), (26, 24)], {}),
        (2, [(30, 20), (34, 11), (42, 12), (46, 6), (54, 9), (58, 4), (66, 8), (72, 5), (80, 10),
             (86, 9), (90, 16), (96, 18), (96, 26), (100, 32), (96, 38)], {}),
        (3, [(96, 44), (93, 50), (88, 53), (88, 72), (83, 72), (83, 58), (80, 58), (80, 72),
             (75, 72), (75, 58), (69, 60), (64, 56), (58, 60), (52, 56), (46, 60), (40, 56),
             (36, 59)], {}),
        (1, [(34, 56), (34, 72), (29, 72), (28, 58), (26, 72), (21, 72), (22, 56)], {}),
    ],
}


# ---------------------------------------------------------------------------------------------
# From drawings to forms.

class Fault(Exception):
    pass


def fit(animal, stretches):
    """The drawing fitted into the outline area, centred, in whole room pixels."""
    if stretches[0][2].get("room"):
        return lambda p: (int(p[0]), int(p[1]))
    pts = []
    for _, ps, opts in stretches:
        pts += ps
        if "branch" in opts:
            pts += opts["branch"][1]
        if "tail" in opts:
            _, s, q, loop = opts["tail"]
            pts += [s, q] + loop
    x0 = min(p[0] for p in pts)
    x1 = max(p[0] for p in pts)
    y0 = min(p[1] for p in pts)
    y1 = max(p[1] for p in pts)
    ax0, ay0, ax1, ay1 = STAR_AREA
    w = ax1 - ax0 - 2 * FIT_MARGIN
    h = ay1 - ay0 - 2 * FIT_MARGIN
    k = min(w / (x1 - x0), h / (y1 - y0))
    ox = ax0 + FIT_MARGIN + (w - k * (x1 - x0)) / 2
    oy = ay0 + FIT_MARGIN + (h - k * (y1 - y0)) / 2
    return lambda p: (int(round(ox + k * (p[0] - x0))), int(round(oy + k * (p[1] - y0))))


def halve_longest(paths, need):
    """Halves the longest segments of the form's outline paths until they have `need` in all."""
    have = sum(len(p) - 1 for p in paths)
    if have > need:
        raise Fault("%d segments drawn, %d wanted" % (have, need))
    while have < need:
        best = None
        for pi, p in enumerate(paths):
            for i in range(len(p) - 1):
                d = math.dist(p[i], p[i + 1])
                if best is None or d > best[0] + 1e-9:
                    best = (d, pi, i)
        _, pi, i = best
        a, b = paths[pi][i], paths[pi][i + 1]
        mid = (int(round((a[0] + b[0]) / 2)), int(round((a[1] + b[1]) / 2)))
        paths[pi].insert(i + 1, mid)
        have += 1


class Entry:
    """One animal: per form its chains (lists of points), and what the stars need to know."""

    def __init__(self, name):
        self.name = name
        self.chains = [[], [], [], []]
        self.stars = [[], [], [], []]   # (x, y, lo, hi) strings for the ranges
        self.seams = []                 # (point, lower form, higher form)
        self.free_ends = []             # (form, point)
        self.branch_points = set()
        self.fixed = set()              # forms given point for point

    def segments(self, f):
        out = []
        for c in self.chains[f]:
            out += [(c[i][0], c[i][1], c[i + 1][0], c[i + 1][1]) for i in range(len(c) - 1)]
        return out

    def corners(self, f):
        seen = []
        for c in self.chains[f]:
            for p in c:
                if p not in seen:
                    seen.append(p)
        return seen


def build(name):
    segs_wanted, _ = COUNTS[name]
    stretches = DRAWINGS[name]
    to_room = fit(name, stretches)
    e = Entry(name)
    n = len(stretches)
    # Each stretch as a path of room points from its seam to the next one.
    paths = []
    for k, (form, ps, opts) in enumerate(stretches):
        nxt = stretches[(k + 1) % n][1][0]
        paths.append([to_room(p) for p in ps] + [to_room(nxt)])
    extra = {}
    for k, (form, ps, opts) in enumerate(stretches):
        if "branch" in opts:
            extra[form] = extra.get(form, 0) + len(opts["branch"][1])
        if "tail" in opts:
            nxt_form = stretches[(k + 1) % n][0]
            extra[form] = extra.get(form, 0) + 1
            extra[nxt_form] = extra.get(nxt_form, 0) + 6
    # Remember the marked points through the halving.
    marks = {}
    for k, (form, ps, opts) in enumerate(stretches):
        for key in ("shared", "branch", "tail"):
            if key in opts:
                i = opts[key] if key == "shared" else opts[key][0]
                marks[k] = (key, paths[k][i])
    for f in range(4):
        mine = [paths[k] for k in range(n) if stretches[k][0] == f]
        if name == "pig" and f == 1:
            continue  # given as it stands
        halve_longest(mine, segs_wanted[f] - extra.get(f, 0))
    for k, (form, ps, opts) in enumerate(stretches):
        path = paths[k]
        e.seams.append((path[0], min(form, stretches[k - 1][0]), max(form, stretches[k - 1][0])))
        if k in marks:
            key, point = marks[k]
            i = path.index(point)
            if key == "shared":
                e.chains[form].append(list(reversed(path[:i + 1])))
                e.chains[form].append(path[i:])
            elif key == "branch":
                branch = [to_room(p) for p in opts["branch"][1]]
                e.chains[form].append(path[:i + 1] + branch)
                e.chains[form].append(path[i:])
                e.free_ends.append((form, branch[-1]))
                e.branch_points.add(point)
            else:
                _, s, q, loop = opts["tail"]
                s, q = to_room(s), to_room(q)
                loop = [to_room(p) for p in loop]
                e.chains[form].append(path)
                e.chains[form].append([point, s])
                nxt_form = stretches[(k + 1) % n][0]
                e.tail = (nxt_form, [s, q] + loop + [q])
                e.seams.append((s, min(form, nxt_form), max(form, nxt_form)))
                e.branch_points.update([point, q])
        else:
            e.chains[form].append(path)
    if hasattr(e, "tail"):
        e.chains[e.tail[0]].append(e.tail[1])
    if name == "pig":
        e.fixed.add(1)
        given = e.segments(1)
        if given != PIG_FORM_1["segments"]:
            raise Fault("pig's form 1 is not as given")
        e.stars[1] = list(PIG_FORM_1["stars"])
    for f in range(4):
        if len(e.segments(f)) != segs_wanted[f]:
            raise Fault("%s form %d: %d segments" % (name, f, len(e.segments(f))))
    return e


def hamster():
    e = Entry("hamster")
    for f in range(4):
        chain = []
        for s in HAMSTER["segments"][f]:
            a, b = (s[0], s[1]), (s[2], s[3])
            if chain and chain[-1][-1] == a:
                chain[-1].append(b)
            else:
                chain.append([a, b])
        e.chains[f] = chain
        e.stars[f] = list(HAMSTER["stars"][f])
    e.fixed = {0, 1, 2, 3}
    for p, lo, hi in [((748, 216), 0, 1), ((542, 216), 0, 1), ((477, 340), 1, 2),
                      ((811, 340), 1, 2), ((473, 465), 2, 3), ((808, 465), 2, 3)]:
        e.seams.append((p, lo, hi))
    return e


# ---------------------------------------------------------------------------------------------
# Stars.

def turn(prev, p, nxt):
    """How sharply the line turns at p, 0 (straight on) to pi (straight back)."""
    a = math.atan2(p[1] - prev[1], p[0] - prev[0])
    b = math.atan2(nxt[1] - p[1], nxt[0] - p[0])
    d = abs(b - a) % (2 * math.pi)
    return min(d, 2 * math.pi - d)


def sharpness(e, f, p):
    best = 0
    for c in e.chains[f]:
        for i, q in enumerate(c):
            if q != p:
                continue
            if 0 < i < len(c) - 1:
                best = max(best, turn(c[i - 1], p, c[i + 1]))
    if best == 0:  # the start shared by two chains
        nb = [c[1] for c in e.chains[f] if c[0] == p]
        if len(nb) == 2:
            best = math.pi - turn(nb[0], p, nb[1])
    return best


def star_order(e, f, p):
    i = 0
    for c in e.chains[f]:
        for q in c:
            if q == p:
                return i
            i += 1
    # a point on a segment: just after the segment's start
    for s_i, s in enumerate(e.segments(f)):
        if on_segment(p, s):
            return s_i + 0.5
    return 1e9


def on_segment(p, s):
    ax, ay, bx, by = s
    cross = (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax)
    length = math.dist((ax, ay), (bx, by))
    if length == 0 or abs(cross) / length > 1:
        return False
    t = ((p[0] - ax) * (bx - ax) + (p[1] - ay) * (by - ay)) / (length * length)
    return 0 <= t <= 1


def place_stars(entries):
    """Which points carry stars: the chosen seams, the free ends, the sharpest other corners."""
    others = [e for e in entries if e.name != "hamster"]
    budget = {}
    for e in others:
        for f in range(4):
            budget[(e.name, f)] = 0 if f in e.fixed else COUNTS[e.name][1][f]
        for f, p in e.free_ends:
            if f not in e.fixed:
                budget[(e.name, f)] -= 1
        if e.name == "rhino":
            budget[("rhino", 2)] -= 1  # the one on the middle of a segment
    chosen = {(e.name, f): [] for e in others for f in range(4)}
    for e in others:
        for f, p in e.free_ends:
            if f not in e.fixed:
                chosen[(e.name, f)].append(p)
    # The seams: spread over the table, some in the higher-numbered form.
    seams = [(e, s) for e in others for s in e.seams]
    want = SEAM_STARS - 6  # the hamster's six carry theirs
    want_hi = SEAM_STARS_HIGHER
    got = got_hi = 0
    for i, (e, (p, lo, hi)) in enumerate(seams):
        if got >= round((i + 1) * want / len(seams)):
            continue
        prefer_hi = got_hi < round((got + 1) * want_hi / want)
        order = [hi, lo] if prefer_hi else [lo, hi]
        for f in order:
            if (f == hi and got_hi >= want_hi) or (f == lo and got - got_hi >= want - want_hi):
                continue
            if budget[(e.name, f)] > 0:
                budget[(e.name, f)] -= 1
                chosen[(e.name, f)].append(p)
                got += 1
                got_hi += f == hi
                break
    if got != want or got_hi != want_hi:
        raise Fault("seam stars: %d, %d in the higher form" % (got, got_hi))
    # The sharpest other corners, kept apart where the form allows.
    for e in others:
        seam_points = {s[0] for s in e.seams}
        for f in range(4):
            need = budget[(e.name, f)]
            cands = [p for p in e.corners(f)
                     if p not in seam_points and p not in e.branch_points
                     and p not in chosen[(e.name, f)]]
            cands.sort(key=lambda p: -sharpness(e, f, p))
            for spacing in (70, 45, 25, 0):
                pick = list(chosen[(e.name, f)])
                for p in cands:
                    if len(pick) - len(chosen[(e.name, f)]) == need:
                        break
                    if all(math.dist(p, q) >= spacing for q in pick):
                        pick.append(p)
                if len(pick) - len(chosen[(e.name, f)]) == need:
                    break
            else:
                raise Fault("%s form %d: too few corners for its stars" % (e.name, f))
            chosen[(e.name, f)] = pick
    return chosen


def star_points(entries):
    chosen = place_stars(entries)
    by_name = {e.name: e for e in entries}
    # The rhino's star on the middle of its form 2's longest segment.
    rhino = by_name["rhino"]
    s = max(rhino.segments(2), key=lambda s: math.dist(s[:2], s[2:]))
    chosen[("rhino", 2)].append((int(round((s[0] + s[2]) / 2)), int(round((s[1] + s[3]) / 2))))
    # A few stars a pixel or two off their corners, spread over the table.
    plain = []
    for e in entries:
        if e.name == "hamster":
            continue
        seam_points = {s[0] for s in e.seams}
        free = {p for _, p in e.free_ends}
        for f in range(4):
            if f in e.fixed:
                continue
            for k, p in enumerate(chosen[(e.name, f)]):
                if p in e.corners(f) and p not in seam_points and p not in free:
                    plain.append((e.name, f, k))
    step = len(plain) / OFF_CORNER_STARS
    for j in range(OFF_CORNER_STARS):
        name, f, k = plain[int(j * step + step / 2)]
        e = by_name[name]
        x, y = chosen[(name, f)][k]
        for dx, dy in OFFSETS[j % len(OFFSETS):] + OFFSETS[:j % len(OFFSETS)]:
            q = (x + dx, y + dy)
            inside = STAR_AREA[0] <= q[0] <= STAR_AREA[2] and STAR_AREA[1] <= q[1] <= STAR_AREA[3]
            if inside and all(q not in e.corners(g) for g in range(4)):
                chosen[(name, f)][k] = q
                break
    for e in entries:
        if e.name == "hamster":
            continue
        for f in range(4):
            if f in e.fixed:
                continue
            pts = sorted(chosen[(e.name, f)], key=lambda p: star_order(e, f, p))
            e.stars[f] = [(p[0], p[1], None, None) for p in pts]


# ---------------------------------------------------------------------------------------------
# Scale ranges.

def spread(items, k):
    """k of the items, evenly spread."""
    if k == 0:
        return []
    step = len(items) / k
    return [items[int(j * step + step / 2)] for j in range(k)]


def assign_ranges(entries):
    open_stars = []  # (entry, form, index) of the stars whose ranges are still to choose
    for e in entries:
        for f in range(4):
            if f in e.fixed:
                continue
            for i in range(len(e.stars[f])):
                open_stars.append((e, f, i))
    # How often each template range would be used if every star kept the template's.
    uses = {}
    for e in entries:
        for f in range(4):
            for i in range(min(len(e.stars[f]), len(TEMPLATE_RANGES[f]))):
                r = TEMPLATE_RANGES[f][i]
                uses[r] = uses.get(r, 0) + 1
    own = [s for s in open_stars if s[2] >= len(TEMPLATE_RANGES[s[1]])]
    given_own = 2  # the hamster's fifth star of form 0 and the pig's free end
    others_to_leave = (len([s for s in all_stars(entries)]) - TEMPLATE_KEPT) - len(own) - \
        given_own - sum(LEAVE.values())
    by_range = {}
    rest = []
    for s in open_stars:
        e, f, i = s
        if i >= len(TEMPLATE_RANGES[f]):
            continue
        r = TEMPLATE_RANGES[f][i]
        if r in LEAVE:
            by_range.setdefault(r, []).append(s)
        elif uses[r] > 4:
            rest.append(s)
    for r, k in LEAVE.items():
        own += spread(by_range.get(r, []), k)
    own += spread(rest, others_to_leave)
    own.sort(key=lambda s: open_stars.index(s))
    own_set = set((id(e), f, i) for e, f, i in own)
    lean = set((id(e), f, i) for e, f, i in spread(own, OWN_082_093))
    n = 0
    for e, f, i in open_stars:
        key = (id(e), f, i)
        if key not in own_set:
            r = TEMPLATE_RANGES[f][i]
        elif key in lean:
            r = "0.82-0.93"
        else:
            r = OWN_RANGES[n % len(OWN_RANGES)]
            n += 1
        lo, hi = r.split("-")
        x, y, _, _ = e.stars[f][i]
        e.stars[f][i] = (x, y, lo, hi)


def all_stars(entries):
    for e in entries:
        for f in range(4):
            for s in e.stars[f]:
                yield e, f, s


# ---------------------------------------------------------------------------------------------
# A check of the rules while drawing (the validator test is the real one).

def cross(a, b, c, d):
    def orient(p, q, r):
        v = (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
        return (v > 0) - (v < 0)
    if len({a, b, c, d}) < 4:
        return False
    return orient(a, b, c) * orient(a, b, d) < 0 and orient(c, d, a) * orient(c, d, b) < 0


def check(entries):
    faults = []
    for e in entries:
        segs = [s for f in range(4) for s in e.segments(f)]
        degree = {}
        for s in segs:
            for p in ((s[0], s[1]), (s[2], s[3])):
                degree[p] = degree.get(p, 0) + 1
        odd = {p: d for p, d in degree.items() if d != 2}
        for p, d in odd.items():
            if not ((d == 3 and p in e.branch_points) or
                    (d == 1 and p in [q for _, q in e.free_ends])):
                faults.append("%s: %s has %d segments" % (e.name, p, d))
        for i in range(len(segs)):
            for j in range(i + 1, len(segs)):
                a, b = segs[i][:2], segs[i][2:]
                c, d = segs[j][:2], segs[j][2:]
                if cross(a, b, c, d):
                    faults.append("%s: %s-%s crosses %s-%s" % (e.name, a, b, c, d))
        for p in degree:
            if not (AREA[0] <= p[0] <= AREA[2] and AREA[1] <= p[1] <= AREA[3]):
                faults.append("%s: %s outside" % (e.name, p))
            for q in degree:
                if p < q and math.dist(p, q) < 6:
                    faults.append("%s: %s and %s almost meet" % (e.name, p, q))
        for f in range(4):
            if len(e.stars[f]) != COUNTS[e.name][1][f]:
                faults.append("%s form %d: %d stars" % (e.name, f, len(e.stars[f])))
    ranges = {}
    kept = 0
    for e, f, s in all_stars(entries):
        r = s[2] + "-" + s[3]
        ranges[r] = ranges.get(r, 0) + 1
        i = e.stars[f].index(s)
        kept += i < len(TEMPLATE_RANGES[f]) and TEMPLATE_RANGES[f][i] == r
    common = sorted(ranges.items(), key=lambda kv: -kv[1])[:5]
    if len(ranges) != 57 or kept != TEMPLATE_KEPT or \
            [c for _, c in common[:4]] != [55, 44, 26, 25] or common[4][1] >= 25:
        faults.append("ranges: %d different, %d kept, commonest %s" % (len(ranges), kept, common))
    return faults


# ---------------------------------------------------------------------------------------------
# A picture of every animal, each form in its own colour, for looking at while drawing.

COLOURS = [(220, 60, 60), (40, 140, 220), (40, 170, 80), (200, 140, 20)]


def preview(entries, path, cols=4, tw=480, th=400):
    rows = (len(entries) + cols - 1) // cols
    W, H = cols * tw, rows * th
    img = bytearray(b"\xff" * (W * H * 3))

    def dot(x, y, c, r=1):
        for yy in range(int(y) - r, int(y) + r + 1):
            for xx in range(int(x) - r, int(x) + r + 1):
                if 0 <= xx < W and 0 <= yy < H:
                    o = (yy * W + xx) * 3
                    img[o:o + 3] = bytes(c)

    k = min((tw - 10) / (AREA[2] - AREA[0]), (th - 10) / (AREA[3] - AREA[1]))
    for n, e in enumerate(entries):
        ox, oy = (n % cols) * tw + 5, (n // cols) * th + 5
        for x in range(tw):
            dot(ox - 5 + x, oy - 5, (180, 180, 180), 0)
        for y in range(th):
            dot(ox - 5, oy - 5 + y, (180, 180, 180), 0)
        for f in range(4):
            for s in e.segments(f):
                steps = int(max(abs(s[2] - s[0]), abs(s[3] - s[1])) * k) + 1
                for t in range(steps + 1):
                    x = s[0] + (s[2] - s[0]) * t / steps
                    y = s[1] + (s[3] - s[1]) * t / steps
                    dot(ox + (x - AREA[0]) * k, oy + (y - AREA[1]) * k, COLOURS[f])
        for f in range(4):
            for s in e.stars[f]:
                dot(ox + (s[0] - AREA[0]) * k, oy + (s[1] - AREA[1]) * k, (0, 0, 0), 3)
    raw = b"".join(b"\x00" + bytes(img[y * W * 3:(y + 1) * W * 3]) for y in range(H))

    def chunk(tag, data):
        c = tag + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------------------------------------
# The C++ data.

def cxx_name(animal, kind, form):
    return "k" + animal.capitalize() + kind + str(form)


def emit(entries, out):
    w = out.write
    w("// Generated by tools/puzzle_outlines.py: do not edit; change the generator and run it again.\n")
    w("// The outlines of the twenty-two animal puzzles, in absolute room pixels. The hamster and\n")
    w("// the pig's form 1 are the given drawings; the others are this project's own.\n")
    w('#include "puzzle/pzl_outlines.hpp"\n\n#include <iterator>\n\nnamespace pibbleton {\nnamespace {\n')
    for e in entries:
        w("\n// %s\n" % e.name)
        for f in range(4):
            w("constexpr PzlSegment %s[] = {\n" % cxx_name(e.name, "Segments", f))
            for s in e.segments(f):
                w("    {%d, %d, %d, %d},\n" % s)
            w("};\n")
            w("constexpr PzlStar %s[] = {\n" % cxx_name(e.name, "Stars", f))
            for s in e.stars[f]:
                w("    {%d, %d, %s, %s},\n" % s)
            w("};\n")
    w("\nconst PzlEntry kAnimals[] = {\n")
    for e in entries:
        forms = ["PzlForm{%s, %s}" % (cxx_name(e.name, "Segments", f), cxx_name(e.name, "Stars", f))
                 for f in range(4)]
        w('    {"%s",\n     "02_pzl_%s",\n     false,\n     {%s}},\n' % (e.name, e.name, ",\n      ".join(forms)))
    w("};\nstatic_assert(std::size(kAnimals) == kPzlAnimals);\n\n}  // namespace\n\n")
    w("std::span<const PzlEntry> pzl_animals() { return kAnimals; }\n\n}  // namespace pibbleton\n")


def entries():
    out = [hamster() if name == "hamster" else build(name) for name in ANIMALS]
    star_points(out)
    assign_ranges(out)
    return out


def main():
    es = entries()
    faults = check(es)
    if "--preview" in sys.argv:
        preview(es, sys.argv[sys.argv.index("--preview") + 1])
        for f in faults:
            print(f, file=sys.stderr)
        return
    if faults:
        for f in faults:
            print(f, file=sys.stderr)
        sys.exit(1)
    emit(es, sys.stdout)


if __name__ == "__main__":
    main()
