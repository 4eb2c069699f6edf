"""Synthesised sound effects: noise bursts, filtered booms and tuned pings, 16-bit mono WAV."""

import math
import random
import struct
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def env_exp(n, decay):
    """An exponential fade over n samples; decay is the seconds to fall to about a third."""
    return [math.exp(-i / (decay * RATE)) for i in range(n)]


def attack(samples, seconds=0.004):
    k = max(1, int(seconds * RATE))
    return [s * min(1.0, i / k) for i, s in enumerate(samples)]


def noise(seconds, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(samples, cutoff):
    """A one-pole low-pass; cutoff in Hz, or a function of the sample index."""
    out, y = [], 0.0
    for i, s in enumerate(samples):
        fc = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-2 * math.pi * fc / RATE)
        y += a * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def tone(freq, seconds, shape="sine", phase=0.0):
    """A tone; freq in Hz or a function of time in seconds."""
    out, p = [], phase
    for i in range(int(seconds * RATE)):
        f = freq(i / RATE) if callable(freq) else freq
        p += 2 * math.pi * f / RATE
        if shape == "sine":
            out.append(math.sin(p))
        elif shape == "square":
            out.append(0.6 if math.sin(p) >= 0 else -0.6)
        elif shape == "tri":
            out.append(2 / math.pi * math.asin(math.sin(p)))
    return out


def scale(samples, k):
    return [s * k for s in samples]


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def mix(total_seconds, *parts):
    """Lays (start seconds, samples) parts over each other."""
    out = [0.0] * int(total_seconds * RATE)
    for start, samples in parts:
        o = int(start * RATE)
        for i, s in enumerate(samples):
            if 0 <= o + i < len(out):
                out[o + i] += s
    return out


def normalise(samples, peak=0.9):
    m = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / m for s in samples]


def save(path, samples):
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


# ---------------------------------------------------------------- the sounds

def boom(seconds, body_hz, seed, crack=0.4, bright=2500):
    n = int(seconds * RATE)
    burst = lowpass(noise(seconds, seed), lambda i: 200 + bright * math.exp(-i / (0.05 * RATE)))
    thump = tone(lambda t: body_hz * (1.6 - 0.6 * min(1, t / 0.25)), seconds)
    body = [b * 0.9 + t * 0.7 for b, t in zip(burst, thump)]
    snap = highpass(noise(0.03, seed + 1), 1500)
    return normalise(mix(seconds, (0, attack(mul(body, env_exp(n, seconds / 4)))), (0, scale(snap, crack))))


def gunshot(seconds, seed, low=900, high=5000, tail=0.04):
    n = int(seconds * RATE)
    crack = highpass(lowpass(noise(seconds, seed), high), low)
    pop = tone(lambda t: 180 - 100 * min(1, t / 0.05), seconds)
    return normalise(mul([c + 0.4 * p for c, p in zip(crack, pop)], env_exp(n, tail)))


def glass(seed):
    rnd = random.Random(seed)
    seconds = 1.0
    crash = mul(highpass(noise(seconds, seed), 3000), env_exp(int(seconds * RATE), 0.08))
    parts = [(0, scale(crash, 0.8))]
    for k in range(14):  # falling shards ring at high, unrelated pitches
        start = rnd.uniform(0.0, 0.55)
        f = rnd.uniform(2200, 6500)
        d = rnd.uniform(0.05, 0.18)
        ping = mul(tone(f, d * 4), env_exp(int(d * 4 * RATE), d))
        parts.append((start, scale(ping, rnd.uniform(0.15, 0.35))))
    return normalise(mix(seconds, *parts))


def bell(freq, seconds, bright=0.5):
    n = int(seconds * RATE)
    t = [a + bright * 0.5 * b + 0.25 * c for a, b, c in
         zip(tone(freq, seconds), tone(freq * 2.01, seconds), tone(freq * 3.98, seconds))]
    return attack(mul(t, env_exp(n, seconds / 3)), 0.002)


def notes(freqs, step, length, bright=0.5):
    total = step * (len(freqs) - 1) + length
    return normalise(mix(total, *[(i * step, bell(f, length, bright)) for i, f in enumerate(freqs)]))


def coins(seed):
    rnd = random.Random(seed)
    parts = []
    for k in range(7):
        start = k * 0.07 + rnd.uniform(0, 0.03)
        f = rnd.uniform(2400, 3400)
        ping = [a + 0.6 * b for a, b in zip(tone(f, 0.25), tone(f * 1.48, 0.25))]
        parts.append((start, scale(mul(ping, env_exp(len(ping), 0.05)), rnd.uniform(0.5, 1.0))))
    return normalise(mix(0.8, *parts))


def sweep(f0, f1, seconds, shape="sine"):
    n = int(seconds * RATE)
    s = tone(lambda t: f0 * (f1 / f0) ** (t / seconds), seconds, shape)
    return attack(mul(s, [1 - i / n for i in range(n)]))


def build(out):
    C5, E5, G5, C6, E6, G6 = 523.25, 659.25, 783.99, 1046.5, 1318.5, 1568.0
    out("ShootTankDefault", boom(0.6, 70, 1))
    out("ShootTankMachineGun", gunshot(0.14, 2, 700, 4500, 0.025))
    out("ShootTankExplosive", boom(0.8, 55, 3, crack=0.7, bright=1800))
    out("ShootTankShotgun", normalise(mix(0.45, (0, boom(0.45, 90, 4, crack=0.9, bright=4000)),
                                          (0, gunshot(0.3, 5, 600, 6000, 0.06)))))
    out("ShootShipDefault", boom(1.1, 48, 6, crack=0.5, bright=1200))
    out("ShootSoldierMachineGun", gunshot(0.1, 7, 1200, 6000, 0.018))
    out("ShootSoldierAssaultRifle", gunshot(0.16, 8, 1000, 5500, 0.03))
    out("ShootSoldierSniperRifle", normalise(mix(0.9, (0, gunshot(0.2, 9, 1500, 8000, 0.03)),
                                                 (0.12, scale(lowpass(gunshot(0.6, 10, 300, 2000, 0.15), 1500), 0.35)))))
    out("shellExplosion", boom(1.3, 40, 11, crack=0.6, bright=3000))
    out("barrelExplosion", normalise(mix(1.6, (0, boom(1.6, 36, 12, crack=0.8, bright=3500)),
                                         (0.05, scale(glass(13), 0.15)))))
    out("glassBreak1", glass(21))
    out("glassBreak2", glass(22))
    out("glassBreak3", glass(23))
    out("PrizeGet", notes([C5, E5, G5, C6], 0.09, 0.5))
    out("CoinsDrop", coins(31))
    out("CardUpgrade", normalise(mix(1.0, (0, scale(sweep(300, 1500, 0.5, "tri"), 0.6)),
                                     (0.45, notes([C6, E6, G6], 0.0, 0.55, 0.8)))))
    out("Success", notes([G5, C6, E6, G6], 0.12, 0.7))
    out("Click", normalise(mul(highpass(noise(0.03, 41), 2000), env_exp(int(0.03 * RATE), 0.006))))
    out("Hit", normalise(mul(lowpass(noise(0.15, 42), 900), env_exp(int(0.15 * RATE), 0.03))))
    out("Splash", normalise(mul(lowpass(highpass(noise(0.7, 43), 400), 3000), env_exp(int(0.7 * RATE), 0.15))))
    out("PowerUp", normalise(sweep(400, 1600, 0.45, "square")))
    out("BossAlert", normalise(mix(1.2, *[(k * 0.3, scale(tone(660 if k % 2 == 0 else 440, 0.28, "square"), 0.7))
                                         for k in range(4)])))
