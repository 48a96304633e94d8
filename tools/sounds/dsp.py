"""Small pure-Python DSP toolkit for the Grudgebox Jr. sound generator.

Signals are plain lists of floats in [-1, 1] at RATE samples per second.
Only the standard library is used; sox and espeak-ng are called as programs.
"""

import array
from collections import deque
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 44100
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- basics

def n_of(seconds):
    return max(0, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * n_of(seconds)


def white(rng, seconds, gain=1.0):
    r = rng.uniform
    return [gain * r(-1.0, 1.0) for _ in range(n_of(seconds))]


def brown(rng, seconds, leak=0.995):
    """Integrated (brown-ish) noise, roughly normalised to peak 1."""
    out = []
    y = 0.0
    r = rng.uniform
    for _ in range(n_of(seconds)):
        y = leak * y + r(-1.0, 1.0)
        out.append(y)
    return normalise_peak(out, 1.0)


def mix_into(dest, src, at_seconds=0.0, gain=1.0):
    """Add src into dest starting at at_seconds, growing dest as needed."""
    start = n_of(at_seconds)
    end = start + len(src)
    if end > len(dest):
        dest.extend([0.0] * (end - len(dest)))
    for i, v in enumerate(src):
        dest[start + i] += gain * v
    return dest


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def scale(x, gain):
    return [gain * v for v in x]


def mul(x, env):
    n = min(len(x), len(env))
    return [x[i] * env[i] for i in range(n)]


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def normalise_peak(x, target=0.9):
    p = peak(x)
    return x[:] if p == 0 else [v * target / p for v in x]


def fade(x, fade_in=0.0, fade_out=0.0):
    y = x[:]
    a = min(n_of(fade_in), len(y))
    for i in range(a):
        y[i] *= i / a
    b = min(n_of(fade_out), len(y))
    for i in range(b):
        y[len(y) - 1 - i] *= i / b
    return y


def soft_clip(x, drive=1.0):
    t = math.tanh
    k = t(drive)
    return [t(drive * v) / k for v in x]


def trim_silence(x, threshold=0.01):
    idx = [i for i, v in enumerate(x) if abs(v) > threshold]
    if not idx:
        return []
    return x[idx[0]:idx[-1] + 1]


# ---------------------------------------------------------------- envelopes

def env_points(points, seconds=None):
    """Piecewise linear envelope through (time, level) points."""
    total = seconds if seconds is not None else points[-1][0]
    n = n_of(total)
    out = [0.0] * n
    j = 0
    for i in range(n):
        t = i / RATE
        while j < len(points) - 2 and t >= points[j + 1][0]:
            j += 1
        t0, v0 = points[j]
        t1, v1 = points[j + 1]
        if t <= t0:
            out[i] = v0
        elif t >= t1:
            out[i] = v1
        else:
            out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return out


def env_decay(seconds, tau, attack=0.001):
    """Fast linear attack, then exponential decay with time constant tau."""
    n = n_of(seconds)
    a = max(1, n_of(attack))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-(i - a) / (tau * RATE)))
    return out


# ---------------------------------------------------------------- oscillators

def osc(freq, seconds, shape="sine", phase=0.0):
    """Oscillator; freq is a number or a per-sample list/callable of t."""
    n = n_of(seconds)
    out = []
    ph = phase
    f_is_fn = callable(freq)
    f_is_list = isinstance(freq, list)
    sin = math.sin
    for i in range(n):
        if f_is_fn:
            f = freq(i / RATE)
        elif f_is_list:
            f = freq[min(i, len(freq) - 1)]
        else:
            f = freq
        if shape == "sine":
            out.append(sin(TAU * ph))
        elif shape == "saw":
            out.append(2.0 * (ph - math.floor(ph + 0.5)))
        elif shape == "square":
            out.append(1.0 if (ph % 1.0) < 0.5 else -1.0)
        elif shape == "tri":
            p = ph % 1.0
            out.append(4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p)
        ph += f / RATE
    return out


def sweep_exp(f0, f1, seconds):
    """Callable for an exponential frequency glide from f0 to f1."""
    ratio = f1 / f0

    def f(t):
        return f0 * ratio ** min(1.0, t / seconds)
    return f


# ---------------------------------------------------------------- filters

def biquad(x, kind, fc, q=0.707, gain_db=0.0, rate=RATE):
    """RBJ cookbook biquad with fixed parameters."""
    b0, b1, b2, a1, a2 = biquad_coeffs(kind, fc, q, gain_db, rate)
    y = []
    x1 = x2 = y1 = y2 = 0.0
    for v in x:
        o = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, o
        y.append(o)
    return y


def biquad_coeffs(kind, fc, q=0.707, gain_db=0.0, rate=RATE):
    fc = min(fc, rate * 0.49)
    w = TAU * fc / rate
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    a = 10.0 ** (gain_db / 40.0)
    if kind == "lowpass":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "highpass":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "bandpass":  # constant 0 dB peak gain
        b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "peak":
        b0, b1, b2 = 1 + alpha * a, -2 * cw, 1 - alpha * a
        a0, a1, a2 = 1 + alpha / a, -2 * cw, 1 - alpha / a
    elif kind == "highshelf":
        sa = 2 * math.sqrt(a) * alpha
        b0 = a * ((a + 1) + (a - 1) * cw + sa)
        b1 = -2 * a * ((a - 1) + (a + 1) * cw)
        b2 = a * ((a + 1) + (a - 1) * cw - sa)
        a0 = (a + 1) - (a - 1) * cw + sa
        a1 = 2 * ((a - 1) - (a + 1) * cw)
        a2 = (a + 1) - (a - 1) * cw - sa
    else:
        raise ValueError(kind)
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def svf(x, fc, q=0.7, mode="bp"):
    """Zero-delay state-variable filter; fc may be a number, list or callable(t).

    Safe to modulate per sample.  mode: lp, bp (unity peak), hp.
    """
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = []
    tan = math.tan
    pi = math.pi
    is_fn = callable(fc)
    is_list = isinstance(fc, list)
    g = tan(pi * min(fc, RATE * 0.45) / RATE) if not (is_fn or is_list) else 0.0
    for i, v in enumerate(x):
        if is_fn or is_list:
            f = fc(i / RATE) if is_fn else fc[min(i, len(fc) - 1)]
            g = tan(pi * min(max(f, 10.0), RATE * 0.45) / RATE)
        a1 = 1.0 / (1.0 + g * (g + k))
        v3 = v - ic2
        v1 = a1 * ic1 + g * a1 * v3
        v2 = ic2 + g * v1
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "lp":
            out.append(v2)
        elif mode == "bp":
            out.append(k * v1)
        else:
            out.append(v - k * v1 - v2)
    return out


def onepole_lp(x, fc):
    a = math.exp(-TAU * fc / RATE)
    y = 0.0
    out = []
    for v in x:
        y = (1 - a) * v + a * y
        out.append(y)
    return out


def resonator(freq, tau, seconds, rng=None, partials=((1.0, 1.0),)):
    """Struck resonant object: sum of decaying sines (ratio, amp)."""
    n = n_of(seconds)
    out = [0.0] * n
    for ratio, amp in partials:
        f = freq * ratio
        if f >= RATE * 0.48:
            continue
        ph = rng.random() if rng else 0.0
        d = math.exp(-1.0 / (tau * RATE / max(ratio, 1.0) ** 0.5))
        w = TAU * f / RATE
        a = amp
        for i in range(n):
            out[i] += a * math.sin(w * i + TAU * ph)
            a *= d
    return fade(out, 0.0005, min(0.02, seconds / 4))


# ---------------------------------------------------------------- time warps

def warp(x, rate_fn, max_seconds=None):
    """Variable-speed playback: rate_fn(t_out) gives playback speed (1 = normal).

    Pitch and tempo change together, like tape.  Stops when the source ends,
    the rate reaches zero, or max_seconds of output have been produced.
    """
    out = []
    pos = 0.0
    n = len(x)
    limit = n_of(max_seconds) if max_seconds else 10 ** 9
    i = 0
    while pos < n - 2 and i < limit:
        r = rate_fn(i / RATE)
        if r <= 0.0:
            break
        j = int(pos)
        f = pos - j
        # cubic (Catmull-Rom) interpolation
        xm1 = x[j - 1] if j > 0 else x[j]
        x0, x1p, x2p = x[j], x[j + 1], x[j + 2] if j + 2 < n else x[j + 1]
        a = (-xm1 + 3 * x0 - 3 * x1p + x2p) * 0.5
        b = xm1 - 2.5 * x0 + 2 * x1p - 0.5 * x2p
        c = (x1p - xm1) * 0.5
        out.append(((a * f + b) * f + c) * f + x0)
        pos += r
        i += 1
    return out


# ---------------------------------------------------------------- loudness

def _k_weight(x, rate=RATE):
    # ITU-R BS.1770 K-weighting, stage parameters expressed for any rate.
    y = biquad(x, "highshelf", 1681.9744509555319, 0.7071752369554193, 3.99984385397, rate)
    return biquad(y, "highpass", 38.13547087613982, 0.5003270373253953, 0.0, rate)


def _block_powers(x, rate=RATE, block_s=0.4, hop_s=0.1):
    block = int(block_s * rate)
    hop = int(hop_s * rate)
    y = _k_weight(x, rate)
    if len(y) < block:
        y = y + [0.0] * (block - len(y))
    return [sum(v * v for v in y[s:s + block]) / block
            for s in range(0, len(y) - block + 1, hop)]


def _lufs(p):
    return -0.691 + 10 * math.log10(p) if p > 0 else -200.0


def loudness(x, rate=RATE):
    """Gated integrated loudness (LUFS) after ITU-R BS.1770-4 for mono.

    Clips shorter than one 400 ms block are padded with silence so that
    very short sounds still get a (slightly conservative) value.
    """
    powers = _block_powers(x, rate)
    gated = [p for p in powers if _lufs(p) > -70.0]
    if not gated:
        return -200.0
    rel = _lufs(sum(gated) / len(gated)) - 10.0
    gated = [p for p in gated if _lufs(p) > rel]
    return _lufs(sum(gated) / len(gated))


def small_speaker(x, rate=RATE):
    """What a laptop or phone speaker leaves of a sound: nothing much below 200 Hz.

    A 4th-order Butterworth high-pass at 200 Hz (two biquads).
    """
    y = biquad(x, "highpass", 200.0, 0.5411961001461969, 0.0, rate)
    return biquad(y, "highpass", 200.0, 1.3065629648763766, 0.0, rate)


def loudness_both(x, rate=RATE):
    """Integrated loudness full-range and through the small-speaker proxy (LUFS)."""
    return loudness(x, rate), loudness(small_speaker(x, rate), rate)


def levelling_loudness(x, rate=RATE):
    """The loudness the set is levelled by: the mean of full-range and small-speaker.

    A file that loses d dB on a small speaker then lies d/2 above the target
    full-range and d/2 below it through the proxy, so a set that loses at most
    4 dB stays within +-2 LU of the target on either kind of speaker.
    """
    full, small = loudness_both(x, rate)
    return 0.5 * (full + small)


def limit(x, ceiling=0.89, lookahead=0.003, release=0.06):
    """Look-ahead peak limiter: never lets |x| exceed ceiling."""
    n = len(x)
    la = max(1, n_of(lookahead))
    need = [min(1.0, ceiling / abs(v)) if abs(v) > 1e-12 else 1.0 for v in x]
    # m[i] = min(need[i .. i+la]) via a monotonic deque
    m = [1.0] * n
    dq = deque()
    for j in range(n + la):
        if j < n:
            while dq and need[dq[-1]] >= need[j]:
                dq.pop()
            dq.append(j)
        i = j - la
        if i >= 0:
            while dq[0] < i:
                dq.popleft()
            m[i] = need[dq[0]]
    # moving average over the previous la values: smooth attack, still <= need
    s = [1.0] * n
    first = m[0] if n else 1.0  # m[0] <= need[p] for every p < la
    acc = first * la
    hist = deque([first] * la)
    for i in range(n):
        acc += m[i] - hist.popleft()
        hist.append(m[i])
        s[i] = acc / la
    rel = math.exp(-1.0 / (release * RATE))
    out = []
    cur = 1.0
    for i in range(n):
        t = s[i]
        cur = t if t < cur else t + (cur - t) * rel
        out.append(x[i] * cur)
    return out


def normalise_loudness(x, target, ceiling=0.89, measure=levelling_loudness):
    """Gain to the target loudness; a limiter keeps peaks under the ceiling."""
    y = x[:]
    for _ in range(6):
        g = 10 ** ((target - measure(y)) / 20.0)
        y = [v * g for v in y]
        if peak(y) > ceiling:
            y = limit(y, ceiling)
        if abs(measure(y) - target) < 0.1:
            break
    return y


# ---------------------------------------------------------------- files

def quantise(x, bits):
    """x rounded onto the grid of a bits-deep sample, as write_wav will store it.

    FLAC spends nothing on low bits that are zero throughout a block, so a voice on a
    12-bit grid takes about a third less room than on 16 bits.
    """
    step = 1 << (16 - bits)
    return [round(max(-1.0, min(1.0, v)) * 32767 / step) * step / 32767 for v in x]


def write_wav(path, x, rate=RATE):
    a = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in x))
    if a.itemsize != 2:
        raise RuntimeError("need 16-bit array")
    if sys.byteorder != "little":
        a.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(a.tobytes())


def write_flac(work, path, x, rate=RATE):
    """16-bit mono FLAC, whatever the name: losslessly what write_wav would hold.

    No tags and sox's repeatable mode, so that a rerun writes the same bytes.
    """
    src = work.path("flacin") + ".wav"
    write_wav(src, x, rate)
    subprocess.run(["sox", "-R", "-q", src, "-C", "8", "--comment", "", "-t", "flac", path],
                   check=True)
    os.unlink(src)


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise RuntimeError(f"{path}: need 16-bit mono")
        rate = w.getframerate()
        data = w.readframes(w.getnframes())
    a = array.array("h")
    a.frombytes(data)
    if sys.byteorder != "little":
        a.byteswap()
    x = [v / 32768.0 for v in a]
    if rate != RATE:
        raise RuntimeError(f"{path}: rate {rate}, want {RATE}")
    return x


class Work:
    """Scratch directory for intermediate files."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="gbx-sounds-")
        self.count = 0

    def path(self, stem="tmp"):
        self.count += 1
        return os.path.join(self.dir, f"{self.count:03d}-{stem}.wav")

    def cleanup(self):
        for f in os.listdir(self.dir):
            os.unlink(os.path.join(self.dir, f))
        os.rmdir(self.dir)


def sox(work, x, *effects):
    """Run a list of sox effects over signal x and return the result.

    Input is written as 32-bit so quiet signals and headroom survive.
    """
    src = work.path("soxin")
    dst = work.path("soxout")
    p = peak(x) or 1.0
    headroom = 0.25 / p  # sox clips at full scale internally: leave 12 dB room
    write_wav_float(src, [v * headroom for v in x])
    cmd = ["sox", "-R", "-D", "-q", src, "-b", "32", "-e", "floating-point",
           "-c", "1", "-r", str(RATE), dst] + [str(e) for e in effects]
    subprocess.run(cmd, check=True)
    return [v / headroom for v in read_wav_any(work, dst)]


def write_wav_float(path, x):
    """Write 32-bit float WAV via sox from raw floats (keeps >1.0 values)."""
    raw = path + ".f32"
    a = array.array("f", x)
    if sys.byteorder != "little":
        a.byteswap()
    with open(raw, "wb") as f:
        f.write(a.tobytes())
    subprocess.run(["sox", "-R", "-D", "-q", "-t", "raw", "-e", "floating-point", "-b", "32",
                    "-L", "-c", "1", "-r", str(RATE), raw, path], check=True)
    os.unlink(raw)


def read_wav_any(work, path):
    """Read any audio file sox understands as mono floats at RATE."""
    raw = work.path("raw") + ".f32"
    subprocess.run(["sox", "-R", "-D", "-q", path, "-t", "raw", "-e", "floating-point",
                    "-b", "32", "-L", "-c", "1", "-r", str(RATE), raw], check=True)
    a = array.array("f")
    with open(raw, "rb") as f:
        a.frombytes(f.read())
    os.unlink(raw)
    if sys.byteorder != "little":
        a.byteswap()
    return list(a)


def speak(work, text, voice="en-us", pitch=50, speed=175, amplitude=100,
          gap=None, ssml=False):
    """Speak text with espeak-ng and return the samples (at RATE)."""
    out = work.path("speak")
    cmd = ["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed),
           "-a", str(amplitude), "-w", out]
    if gap is not None:
        cmd += ["-g", str(gap)]
    if ssml:
        cmd.append("-m")
    cmd.append(text)
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    return read_wav_any(work, out)


def seeded(name):
    """A random generator seeded from a sound's name (stable across runs)."""
    seed = sum((i + 1) * ord(c) for i, c in enumerate(name)) * 7919 + 12345
    return random.Random(seed)
