#!/usr/bin/env python3
"""Writes the seed corpus of the waterfall configuration's fuzz target: configurations as the game
server sends them, in the target's three input forms (a first byte of 0: clear, the rest following
the opening brace; 1: the plain text the target encrypts itself; 2: Base64 of the initialisation
vector and the AES-256-CBC cipher text under the target's fuzzing key, as a server sends it).

    tests/fuzz/make_waterfall_corpus.py    # rewrites tests/fuzz/corpus/waterfall_config_fuzz/
"""
import base64
import json
import pathlib
import subprocess

# The fuzz target's own key (waterfall_config_fuzz.cpp); no deployment uses it.
FUZZ_KEY = b"WaterfallFuzzKeyOfNoDeployment32"
# Fixed, so that the corpus is the same whenever it is made.
IV = bytes(range(16))

CONFIGURATIONS = {
    "new-mode": {
        "waterfall.uses.new": True,
        "waterfall.verbose": "1",
        "common.ad.rewarded.with.interstitial": 1,
        "waterfall.banner.config1.order": "ironsource",
        "waterfall.banner.config1.weight": 2.5,
        "waterfall.interstitial.config1.order": "ironsource,\r\n\r\ntapjoy_floor_1  tapjoy_floor_3",
        "waterfall.interstitial.config2.order": "heyzap\ttapjoy_with_floor",
        "waterfall.interstitial.config2.weight": 3,
        "waterfall.rewarded.config1.order": "tapjoy_without_floor ironsource",
    },
    "old-mode": {
        "waterfall.uses.new": False,
        "waterfall.banner.ironsource": 0,
        "waterfall.banner.tapjoy_floor_2": "3",
        "waterfall.banner.tapjoy_with_floor": -1,
        "waterfall.interstitial.tapjoy_floor_1": 7,
        "waterfall.interstitial.tapjoy_with_floor": 1,
        "waterfall.rewarded.ironsource": 2,
    },
    "impressions": {
        "waterfall.uses.new": "true",
        "waterfall.interstitial.config1.order": "ironsource",
        "waterfall.interstitial.impression.2": "ironsource tapjoy_floor_2",
        "waterfall.interstitial.impression.10": "ironsource tapjoy_floor_1",
        "waterfall.interstitial.impression.x": "ironsource",
        "waterfall.rewarded.impression.1": "tapjoy_without_floor",
    },
}


def encrypted(plain: bytes) -> bytes:
    cipher = subprocess.run(
        ["openssl", "enc", "-aes-256-cbc", "-K", FUZZ_KEY.hex(), "-iv", IV.hex()],
        input=plain, capture_output=True, check=True).stdout
    return base64.b64encode(IV + cipher)


def main() -> None:
    folder = pathlib.Path(__file__).resolve().parent / "corpus" / "waterfall_config_fuzz"
    folder.mkdir(parents=True, exist_ok=True)
    for name, configuration in CONFIGURATIONS.items():
        plain = json.dumps(configuration, indent=1).encode()
        (folder / f"clear-{name}").write_bytes(b"\x00" + plain[1:])
        (folder / f"plain-{name}").write_bytes(b"\x01" + plain)
        (folder / f"encrypted-{name}").write_bytes(b"\x02" + encrypted(plain))


if __name__ == "__main__":
    main()
