"""Figures of the runs that frame_times.c timed, each beside the floor program's from the same
benchmark run, as a ratio; the scripts of bench/game import it."""

from dataclasses import dataclass, field

# The goals, as ratios to the floor or as bounds: a first frame at most 3 times the floor's, no
# frame above 8 ms of CPU or 16 ms of wall time, a peak memory at most 2.5 times the floor's.
FIRST_FRAME_RATIO = 3.0
FRAME_CPU_MS = 8.0
FRAME_WALL_MS = 16.0
PEAK_MEMORY_RATIO = 2.5


@dataclass
class Frame:
    wall: float
    cpu: float
    shot: bool


@dataclass
class Run:
    """One start of a program: launch to first present (when its launch time was given), the later
    frames, the peak resident set."""
    first_wall: float = None
    first_cpu: float = None
    frames: list = field(default_factory=list)
    peak: float = None

    def counted(self, skip=0):
        """The frames after the first `skip`, but those that saved a screenshot."""
        return [frame for frame in self.frames[skip:] if not frame.shot]

    def with_starts(self, starts):
        """This run with the median first frame of it and of other starts of the same program: one
        start alone says little on a busy machine."""
        timed = [run for run in [self] + list(starts) if run.first_wall is not None]
        if not timed:
            return self
        middle = len(timed) // 2
        return Run(sorted(run.first_wall for run in timed)[middle], sorted(run.first_cpu for run in timed)[middle],
                   self.frames, self.peak)


def runs(path):
    found = []
    for line in open(path):
        words = line.split()
        if words[0] == "start":
            found.append(Run())
        elif words[0] == "first":
            found[-1].first_wall, found[-1].first_cpu = float(words[1]), float(words[2])
        elif words[0] == "peak":
            found[-1].peak = float(words[1])
        else:
            found[-1].frames.append(Frame(float(words[0]), float(words[1]), words[2:] == ["shot"]))
    return found


def spread(values):
    """Median, 99th percentile and maximum."""
    ordered = sorted(values) or [0.0]
    return ordered[len(ordered) // 2], ordered[min(len(ordered) - 1, int(0.99 * len(ordered)))], ordered[-1]


def beside(value, floor, unit="ms"):
    ratio = "%.1fx the floor" % (value / floor) if floor else "floor 0"
    return "%.2f %s (%s)" % (value, unit, ratio)


def frame_lines(frames, floor_frames):
    """Wall and CPU time per frame, median, p99 and max, each beside the floor's."""
    lines = []
    for name in ("wall", "cpu"):
        mine = spread([getattr(frame, name) for frame in frames])
        floor = spread([getattr(frame, name) for frame in floor_frames])
        lines.append("frame %s: %s" % (name, ", ".join(
            "%s %s" % (label, beside(value, base)) for label, value, base in zip(("median", "p99", "max"), mine, floor))))
    return lines


def run_lines(run, floor, skip=0):
    """Every figure of a run beside the floor's: first frame, frames, peak memory."""
    lines = []
    if run.first_wall is not None:
        lines.append("first frame: %s, cpu %s" % (beside(run.first_wall, floor.first_wall),
                                                  beside(run.first_cpu, floor.first_cpu)))
    frames = run.counted(skip)
    lines.append("frames: %d counted, %d with a screenshot left out"
                 % (len(frames), len(run.frames[skip:]) - len(frames)))
    lines += frame_lines(frames, floor.counted())
    lines.append("peak memory: %s" % beside(run.peak, floor.peak, "MB"))
    return lines


def frame_verdicts(frames):
    """(goal, met) for the worst frame's CPU and wall time."""
    worst_wall = max((frame.wall for frame in frames), default=0.0)
    worst_cpu = max((frame.cpu for frame in frames), default=0.0)
    return [("worst frame cpu %.2f ms, goal %g ms" % (worst_cpu, FRAME_CPU_MS), worst_cpu <= FRAME_CPU_MS),
            ("worst frame wall %.2f ms, goal %g ms" % (worst_wall, FRAME_WALL_MS), worst_wall <= FRAME_WALL_MS)]


def verdicts(run, floor):
    """(goal, met) for each goal the run's figures have."""
    checks = []
    if run.first_wall is not None:
        ratio = run.first_wall / floor.first_wall
        checks.append(("first frame %.1fx the floor, goal %gx" % (ratio, FIRST_FRAME_RATIO), ratio <= FIRST_FRAME_RATIO))
    checks += frame_verdicts(run.counted())
    ratio = run.peak / floor.peak
    checks.append(("peak memory %.1fx the floor, goal %gx" % (ratio, PEAK_MEMORY_RATIO), ratio <= PEAK_MEMORY_RATIO))
    return checks


def verdict_line(name, checks):
    return "%s: %s" % (name, "; ".join("%s %s" % (goal, "met" if met else "MISSED") for goal, met in checks))

