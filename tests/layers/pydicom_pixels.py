#!/usr/bin/python3
"""Writes pydicom's pixel array of each DICOM file named on the command line
into the folder given first, as the layer reader keeps its samples: 16-bit
little-endian words, frame after frame, the first sample of each pixel, each
moved by 32768 (the sign bit flipped). A file pydicom cannot decode gets no output file."""
import os
import sys

import numpy
import pydicom

folder = sys.argv[1]
for path in sys.argv[2:]:
    try:
        ds = pydicom.dcmread(path)
        pixels = ds.pixel_array
    except Exception:
        continue
    frames = int(ds.get("NumberOfFrames", 1) or 1)
    samples = int(ds.get("SamplesPerPixel", 1))
    if samples > 1:
        pixels = pixels[..., 0]
    pixels = (pixels.astype(numpy.int64) + 32768) % 65536
    pixels = pixels.reshape(frames, -1)
    with open(os.path.join(folder, os.path.basename(path) + ".raw"), "wb") as out:
        out.write(pixels.astype("<u2").tobytes())
