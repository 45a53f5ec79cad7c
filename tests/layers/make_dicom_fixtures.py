#!/usr/bin/python3
"""Writes the DICOM fixtures of the layer tests into data/.

A small native multi-frame 12-bit file is written with pydicom; it and pydicom's
CT_small and MR_small are compressed with DCMTK (dcmcjpeg) and GDCM (gdcmconv),
and decompressed again with dcmdjpeg and gdcmconv --raw as the references.
Files of other JPEG lossless predictors (dcmcjpeg +el +sv N) are relabelled
1.2.840.10008.1.2.4.70 with pydicom. Run it again after changing it:
    /usr/bin/python3 tests/layers/make_dicom_fixtures.py
With --box-volumes FOLDER it writes the walk test's CT inputs into FOLDER
instead: a series of 40 slices and a multi-frame file of 24 frames, 0 round a
box of 2000.
"""
import os
import subprocess
import sys

import numpy
import pydicom
from pydicom.encaps import generate_pixel_data_frame
from pydicom.dataset import Dataset, FileMetaDataset
from pydicom.tag import Tag
from pydicom.uid import ExplicitVRLittleEndian, generate_uid

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "data")
PYDICOM = os.path.join(os.path.dirname(pydicom.__file__), "data", "test_files")


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def out(name):
    return os.path.join(DATA, name)


def grey(sop_class, uid_source, rows, columns, bits, signed):
    """A native grey image's data set: its class and instance, one sample of
    16 bits a pixel of which `bits` are stored."""
    meta = FileMetaDataset()
    meta.MediaStorageSOPClassUID = sop_class
    meta.MediaStorageSOPInstanceUID = generate_uid(entropy_srcs=[uid_source])
    meta.TransferSyntaxUID = ExplicitVRLittleEndian
    ds = Dataset()
    ds.file_meta = meta
    ds.SOPClassUID = meta.MediaStorageSOPClassUID
    ds.SOPInstanceUID = meta.MediaStorageSOPInstanceUID
    ds.SamplesPerPixel = 1
    ds.PhotometricInterpretation = "MONOCHROME2"
    ds.Rows = rows
    ds.Columns = columns
    ds.BitsAllocated = 16
    ds.BitsStored = bits
    ds.HighBit = bits - 1
    ds.PixelRepresentation = 1 if signed else 0
    return ds


def save(ds, pixels, path):
    ds.PixelData = pixels.tobytes()
    ds.is_little_endian = True
    ds.is_implicit_VR = False
    ds.save_as(path, write_like_original=False)


def multiframe(name, frames, rows, columns, bits):
    ds = grey("1.2.840.10008.5.1.4.1.1.7", name, rows, columns, bits, False)
    ds.PatientName = "Fixture^Multi"
    ds.SeriesInstanceUID = generate_uid(entropy_srcs=[name, "series"])
    ds.Modality = "OT"
    ds.NumberOfFrames = frames
    ds.PixelSpacing = [0.5, 0.25]
    ds.ImageOrientationPatient = [1, 0, 0, 0, 1, 0]
    rng = numpy.random.default_rng(7)
    z, y, x = numpy.mgrid[0:frames, 0:rows, 0:columns]
    top = (1 << bits) - 1
    image = (x * 37 + y * 11 + z * 301) % (top + 1) + rng.integers(0, 64, size=x.shape)
    image = numpy.clip(image, 0, top).astype(numpy.uint16)
    image[0, 0, 0] = 0
    image[-1, -1, -1] = top
    save(ds, image, out(name))


def relabel(source, target, uid):
    ds = pydicom.dcmread(source)
    ds.file_meta.TransferSyntaxUID = uid
    ds.save_as(target, write_like_original=True)


def slice_file(path, instance, z, series, rows=6, columns=8, uid=True, value=None, **extra):
    ds = grey("1.2.840.10008.5.1.4.1.1.2", path, rows, columns, 16, True)
    ds.PatientName = "Doe,Jane"
    ds.PatientBirthDate = "19800203"
    ds.StudyDate = "20240517"
    ds.StudyTime = "101530"
    ds.Modality = "CT"
    if uid:
        ds.SeriesInstanceUID = series
    if instance is not None:
        ds.InstanceNumber = instance
    ds.ImagePositionPatient = [-10.0, -20.0, z]
    ds.ImageOrientationPatient = [1, 0, 0, 0, 1, 0]
    ds.PixelSpacing = [0.25, 0.25]
    ds.SliceThickness = 1.0
    ds.RescaleIntercept = -1024
    ds.RescaleSlope = 1
    for key, v in extra.items():
        setattr(ds, key, v)
    # Each sample tells its slice (by position), row and column.
    if value is None:
        value = int(round((z + 60) * 2))
    r, c = numpy.mgrid[0:rows, 0:columns]
    save(ds, (value * 100 + r * 10 + c).astype(numpy.int16), path)


def series(folder, count, reversed_numbers=False, numbered=True, extras=True):
    os.makedirs(folder, exist_ok=True)
    uid = generate_uid(entropy_srcs=[os.path.basename(folder)])
    for i in range(count):
        z = -60.0 + 0.5 * i
        number = (count - i) if reversed_numbers else (i + 1)
        # names out of slice order
        name = "IM%04d.dcm" % ((i * 37) % count)
        slice_file(os.path.join(folder, name), number if numbered else None, z, uid)
    if extras:
        slice_file(os.path.join(folder, "SCOUT.dcm"), 1, 0.0, generate_uid(entropy_srcs=[folder, "scout"]), rows=16, columns=16)
        with open(os.path.join(folder, "notes.txt"), "w") as f:
            f.write("not a DICOM file\n")


def box_volume(path, frames, rows, columns, box, multi, index=0):
    """0 round a box of 2000 ((x0, x1), (y0, y1), (z0, z1)): slice `index` of
    a series, or every frame of a multi-frame file."""
    ds = grey("1.2.840.10008.5.1.4.1.1.2", path, rows, columns, 16, False)
    ds.PatientName = "Walk^Volume"
    ds.Modality = "CT"
    ds.SeriesInstanceUID = "1.2.826.0.1.3680043.8.498.4242"
    ds.PixelSpacing = [0.5, 0.5]
    ds.SliceThickness = 0.5
    ds.ImageOrientationPatient = [1, 0, 0, 0, 1, 0]
    ds.ImagePositionPatient = [0, 0, index * 0.5]
    ds.InstanceNumber = index + 1
    z, y, x = numpy.mgrid[0:frames, 0:rows, 0:columns]
    if not multi:
        z = z + index
    (x0, x1), (y0, y1), (z0, z1) = box
    inside = (x >= x0) & (x <= x1) & (y >= y0) & (y <= y1) & (z >= z0) & (z <= z1)
    if multi:
        ds.NumberOfFrames = frames
        ds.FrameIncrementPointer = Tag(0x0018, 0x1063)
        ds.FrameTime = 1.0
    save(ds, numpy.where(inside, 2000, 0).astype(numpy.uint16), path)


def box_volumes(folder):
    os.makedirs(os.path.join(folder, "series"), exist_ok=True)
    for i in range(40):
        box_volume(os.path.join(folder, "series", "slice%02d.dcm" % i), 1, 64, 64, ((16, 39), (20, 43), (10, 29)), False, i)
    box_volume(os.path.join(folder, "frames.dcm"), 24, 48, 40, ((8, 23), (12, 35), (6, 17)), True)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--box-volumes":
        box_volumes(sys.argv[2])
        return
    os.makedirs(DATA, exist_ok=True)
    multiframe("mf12.dcm", 4, 48, 64, 12)
    sources = {
        "mf12": out("mf12.dcm"),
        "ct": os.path.join(PYDICOM, "CT_small.dcm"),
        "mr": os.path.join(PYDICOM, "MR_small.dcm"),
    }
    for key, source in sources.items():
        run("dcmcjpeg", "+e1", source, out(key + "_e1.dcm"))
        run("dcmdjpeg", out(key + "_e1.dcm"), out(key + "_e1_dcmdjpeg.dcm"))
        run("gdcmconv", "-J", source, out(key + "_gdcm.dcm"))
        run("gdcmconv", "--raw", out(key + "_gdcm.dcm"), out(key + "_gdcm_raw.dcm"))
    # Point transform 2 and the predictors 2 to 7 on the multi-frame file.
    run("dcmcjpeg", "+e1", "+pt", "2", out("mf12.dcm"), out("mf12_pt2.dcm"))
    run("dcmdjpeg", out("mf12_pt2.dcm"), out("mf12_pt2_dcmdjpeg.dcm"))
    for sv in range(2, 8):
        temporary = out("mf12_sv%d_57.dcm" % sv)
        run("dcmcjpeg", "+el", "+sv", str(sv), out("mf12.dcm"), temporary)
        relabel(temporary, out("mf12_sv%d.dcm" % sv), "1.2.840.10008.1.2.4.70")
        run("dcmdjpeg", temporary, out("mf12_sv%d_dcmdjpeg.dcm" % sv))
        os.remove(temporary)
    # A frame count that does not match the fragments.
    ds = pydicom.dcmread(out("mf12_e1.dcm"))
    ds.NumberOfFrames = 3
    ds.save_as(out("mf12_e1_frames3.dcm"), write_like_original=True)
    # Series: 120 axial slices, the same with instance numbers running the
    # other way, slices without Instance Number, slices without Series UID.
    series(out("series_axial"), 120)
    series(out("series_reversed"), 120, reversed_numbers=True)
    series(out("series_unnumbered"), 5, numbered=False, extras=False)
    folder = out("series_nouid")
    os.makedirs(folder, exist_ok=True)
    for i in range(3):
        slice_file(os.path.join(folder, "A%d.dcm" % i), i + 1, -60.0 + i, "", uid=False)
    slice_file(os.path.join(folder, "B.dcm"), 4, -57.0, "", uid=False, rows=16, columns=16)
    # Rescale values far outside 16 bits.
    slice_file(out("huge_slope.dcm"), 1, -60.0, "1.2.3", RescaleSlope="1e30", RescaleIntercept="-1e30")
    # pydicom's own reading of its native files' pixel data.
    for name in ("CT_small", "MR_small", "MR_small_implicit"):
        with open(out(name + "_pixels.raw"), "wb") as f:
            f.write(pydicom.dcmread(os.path.join(PYDICOM, name + ".dcm")).PixelData)
    # The first frame of mf12_e1 as a bare JPEG fragment.
    fragment = next(generate_pixel_data_frame(ds.PixelData, 4))
    with open(out("mf12_frame0.jpg"), "wb") as f:
        f.write(fragment)


if __name__ == "__main__":
    main()
