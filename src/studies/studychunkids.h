#pragma once

#include <cstddef>
#include <cstdint>

namespace Vreo {
namespace Studies {

// Chunk identifiers of the study file. The names are those that the readers' log texts
// give the families. A family of consecutive identifiers holds one identifier per payload
// version (the reader gets id & 0xF or the identifier); the writer writes only the newest
// (NAME_WRITTEN), and nothing of a family marked "read only". Identifiers of one name in
// different families (CEFALOMETRYPOINT, LAB_BRACKET, DoctorInterview,
// GEOMETRYOBJECT_SURGERY_SCALE, TOOTH_MEASUREMENT, IMPLANT) are told apart by the
// identifier, never by the name, so their constants always carry it.
namespace ChunkId {

constexpr uint32_t DICOMBITMAP = 0x100;
constexpr uint32_t VOXELSIZE = 0x200;
constexpr uint32_t FILTERRANGE = 0x201; // read only
constexpr uint32_t COMPARISON = 0x202;
constexpr uint32_t FIRSTNAME = 0x203;
constexpr uint32_t LASTNAME = 0x204;
constexpr uint32_t BIRTHDATE = 0x205;
constexpr uint32_t SCANDATA = 0x209;
constexpr uint32_t FILTERRANGE2 = 0x210;
constexpr uint32_t GEOMETRYOBJECT_OLD = 0x300; // read only
constexpr uint32_t GEOMETRYGROUP_OLD = 0x301; // read only
// GEOMETRY: read 0x302, 0x303; written 0x303
constexpr uint32_t GEOMETRY_302 = 0x302;
constexpr uint32_t GEOMETRY_303 = 0x303;
constexpr uint32_t GEOMETRY_WRITTEN = GEOMETRY_303;

// GEOMETRYOBJECT: read 0x310, 0x311, 0x312, 0x1650; written 0x311, 0x1650
constexpr uint32_t GEOMETRYOBJECT_310 = 0x310;
constexpr uint32_t GEOMETRYOBJECT_311 = 0x311;
constexpr uint32_t GEOMETRYOBJECT_312 = 0x312;
constexpr uint32_t GEOMETRYOBJECT_1650 = 0x1650;

// GEOMETRYGROUP: read 0x320, 0x321, 0x322, 0x323, 0x324; written 0x324
constexpr uint32_t GEOMETRYGROUP_320 = 0x320;
constexpr uint32_t GEOMETRYGROUP_321 = 0x321;
constexpr uint32_t GEOMETRYGROUP_322 = 0x322;
constexpr uint32_t GEOMETRYGROUP_323 = 0x323;
constexpr uint32_t GEOMETRYGROUP_324 = 0x324;
constexpr uint32_t GEOMETRYGROUP_WRITTEN = GEOMETRYGROUP_324;

constexpr uint32_t GEOMETRYOBJECT_SURGERY = 0x331; // read only
// GEOMETRYOBJECT_SURGERY_SCALE: read 0x340; written 0x340
constexpr uint32_t GEOMETRYOBJECT_SURGERY_SCALE_340 = 0x340;

constexpr uint32_t GEOMETRYOBJECT_NAMEDMATRICES = 0x350;
constexpr uint32_t GEOMETRYOBJECT_TEXTURES = 0x360;
constexpr uint32_t POINT_TO_POINT_MEASUREMENT_OLD = 0x400; // read only
constexpr uint32_t ANGLE_MEASUREMENT_OLD = 0x401; // read only
constexpr uint32_t POINT_TO_PLANE_MEASUREMENT_OLD = 0x402; // read only
constexpr uint32_t POINT_TO_POINT_MEASUREMENT = 0x410;
constexpr uint32_t ANGLE_MEASUREMENT = 0x420;
constexpr uint32_t POINT_TO_PLANE_MEASUREMENT = 0x430;
// TOOTH_MEASUREMENT: read 0x440; written 0x440
constexpr uint32_t TOOTH_MEASUREMENT_440 = 0x440;

constexpr uint32_t POINT_TO_PTP_TOOTH_MEASUREMENT = 0x450;
constexpr uint32_t OVERJET_MEASUREMENT = 0x460;
constexpr uint32_t OVERBITE_MEASUREMENT = 0x470;
constexpr uint32_t PLANE_TO_PLANE_MEASUREMENT = 0x480;
constexpr uint32_t SEGMENT_MEASUREMENT = 0x490;
constexpr uint32_t SEGMENT_AREA_MEASUREMENT = 0x4A0;
constexpr uint32_t REFERENC_POINT_MEASUREMENT = 0x4B0;
constexpr uint32_t GEOMETRY_PICTURES = 0x4C0;
constexpr uint32_t GEOMETRY_NAMEDMATRICES = 0x4D0;
constexpr uint32_t CUSTOM_PLANE_OLD = 0x500; // read only
// CUSTOM_PLANE: read 0x510, 0x511; written 0x511
constexpr uint32_t CUSTOM_PLANE_510 = 0x510;
constexpr uint32_t CUSTOM_PLANE_511 = 0x511;
constexpr uint32_t CUSTOM_PLANE_WRITTEN = CUSTOM_PLANE_511;

// INTERNALIMAGE: read 0x600, 0x601, 0x602, 0x603, 0x604; written 0x604
constexpr uint32_t INTERNALIMAGE_600 = 0x600;
constexpr uint32_t INTERNALIMAGE_601 = 0x601;
constexpr uint32_t INTERNALIMAGE_602 = 0x602;
constexpr uint32_t INTERNALIMAGE_603 = 0x603;
constexpr uint32_t INTERNALIMAGE_604 = 0x604;
constexpr uint32_t INTERNALIMAGE_WRITTEN = INTERNALIMAGE_604;

constexpr uint32_t ATTACHEDFILES = 0x610;
// REGIONNOTES: read 0x620, 0x621, 0x622, 0x623; written 0x623
constexpr uint32_t REGIONNOTES_620 = 0x620;
constexpr uint32_t REGIONNOTES_621 = 0x621;
constexpr uint32_t REGIONNOTES_622 = 0x622;
constexpr uint32_t REGIONNOTES_623 = 0x623;
constexpr uint32_t REGIONNOTES_WRITTEN = REGIONNOTES_623;

constexpr uint32_t MAXILLAARCH = 0x630;
constexpr uint32_t MANDIBLEARCH = 0x640;
constexpr uint32_t SYMETRY_AXIS_POINTS = 0x700;
constexpr uint32_t SYMETRY_UPPERJAW_POINTS = 0x710;
constexpr uint32_t SYMETRY_LOWERJAW_POINTS = 0x720;
constexpr uint32_t PARINDEX = 0x800;
// TOOTH_CONTOUR: read 0x900, 0x1700, 0x1750; written 0x900, 0x1700, 0x1750
constexpr uint32_t TOOTH_CONTOUR_900 = 0x900;
constexpr uint32_t TOOTH_CONTOUR_1700 = 0x1700;
constexpr uint32_t TOOTH_CONTOUR_1750 = 0x1750;

// LAB_BRACKET: read 0x958, 0x959, 0x95A, 0x1020, 0x1021; written 0x1021
constexpr uint32_t LAB_BRACKET_958 = 0x958;
constexpr uint32_t LAB_BRACKET_959 = 0x959;
constexpr uint32_t LAB_BRACKET_95A = 0x95A;
constexpr uint32_t LAB_BRACKET_1020 = 0x1020;
constexpr uint32_t LAB_BRACKET_1021 = 0x1021;

constexpr uint32_t MODEL_STATE = 0x960;
constexpr uint32_t GRID = 0xA00;
constexpr uint32_t MODEL_NOTES = 0xA10;
constexpr uint32_t GUIDELINE = 0xA20;
constexpr uint32_t CHECKSUM = 0xB00;
constexpr uint32_t MACROPROGRAM = 0xC00;
constexpr uint32_t FIORELLIARCH_UPPER = 0xD00;
constexpr uint32_t FIORELLIARCH_LOWER = 0xD10;
constexpr uint32_t FIORELLIARCH_POINTS = 0xD20;
constexpr uint32_t FIORELLIARCH_TOOTH_PARAMETERS = 0xD30;
constexpr uint32_t REFERENCE_TEXT = 0xE00;
constexpr uint32_t IPA = 0xE10;
constexpr uint32_t GEOMETRYOBJECT_SPECIALPOINT = 0xE20;
// GEOMETRYOBJECT_BEFORETREATMENT: read 0xE30, 0xE31; written 0xE31
constexpr uint32_t GEOMETRYOBJECT_BEFORETREATMENT_E30 = 0xE30;
constexpr uint32_t GEOMETRYOBJECT_BEFORETREATMENT_E31 = 0xE31;
constexpr uint32_t GEOMETRYOBJECT_BEFORETREATMENT_WRITTEN = GEOMETRYOBJECT_BEFORETREATMENT_E31;

// IMPLANT: read 0xF01, 0xF02, 0xF03, 0xF04, 0xF05, 0xF06, 0xF07, 0xF08; written -
constexpr uint32_t IMPLANT_F01 = 0xF01;
constexpr uint32_t IMPLANT_F02 = 0xF02;
constexpr uint32_t IMPLANT_F03 = 0xF03;
constexpr uint32_t IMPLANT_F04 = 0xF04;
constexpr uint32_t IMPLANT_F05 = 0xF05;
constexpr uint32_t IMPLANT_F06 = 0xF06;
constexpr uint32_t IMPLANT_F07 = 0xF07;
constexpr uint32_t IMPLANT_F08 = 0xF08;

// IMPLANT: read 0xF09; written 0xF09
constexpr uint32_t IMPLANT_F09 = 0xF09;

constexpr uint32_t ZerbisData = 0x1000;
// CUSTOM_VIEW_LAYOUT: read 0x1010, 0x1011; written 0x1011
constexpr uint32_t CUSTOM_VIEW_LAYOUT_1010 = 0x1010;
constexpr uint32_t CUSTOM_VIEW_LAYOUT_1011 = 0x1011;
constexpr uint32_t CUSTOM_VIEW_LAYOUT_WRITTEN = CUSTOM_VIEW_LAYOUT_1011;

// CEPHALOMETRY: read 0x1100, 0x1101; written 0x1101
constexpr uint32_t CEPHALOMETRY_1100 = 0x1100;
constexpr uint32_t CEPHALOMETRY_1101 = 0x1101;
constexpr uint32_t CEPHALOMETRY_WRITTEN = CEPHALOMETRY_1101;

// CEFALOMETRYPOINT: read 0x1200, 0x1201, 0x1202; written 0x1202
constexpr uint32_t CEFALOMETRYPOINT_1200 = 0x1200;
constexpr uint32_t CEFALOMETRYPOINT_1201 = 0x1201;
constexpr uint32_t CEFALOMETRYPOINT_1202 = 0x1202;

// CEFALOMETRYPOINT: read 0x1300, 0x1301; written 0x1301
constexpr uint32_t CEFALOMETRYPOINT_1300 = 0x1300;
constexpr uint32_t CEFALOMETRYPOINT_1301 = 0x1301;

// CEFALOMETRYPOINT: read 0x1400, 0x1401; written 0x1401
constexpr uint32_t CEFALOMETRYPOINT_1400 = 0x1400;
constexpr uint32_t CEFALOMETRYPOINT_1401 = 0x1401;

constexpr uint32_t CEPHALOMETRY_IMAGE = 0x1500;
// CEPHALOMETRY_SOFT_TISUE: read 0x1550, 0x1551; written 0x1551
constexpr uint32_t CEPHALOMETRY_SOFT_TISUE_1550 = 0x1550;
constexpr uint32_t CEPHALOMETRY_SOFT_TISUE_1551 = 0x1551;
constexpr uint32_t CEPHALOMETRY_SOFT_TISUE_WRITTEN = CEPHALOMETRY_SOFT_TISUE_1551;

constexpr uint32_t CEPHALOMETRY_HELP_LINE = 0x1560;
constexpr uint32_t SEGMENTATION_STEP = 0x1600;
constexpr uint32_t LAB_BRACKET_SHIFT = 0x1800;
constexpr uint32_t BRACKETSONWIRE = 0x1810;
constexpr uint32_t CONESIZE = 0x1850;
constexpr uint32_t FC_PIVOTPOINTS = 0x1860;
// FC_NEXTGEOMETRY: read 0x1870, 0x1871, 0x1872; written 0x1872
constexpr uint32_t FC_NEXTGEOMETRY_1870 = 0x1870;
constexpr uint32_t FC_NEXTGEOMETRY_1871 = 0x1871;
constexpr uint32_t FC_NEXTGEOMETRY_1872 = 0x1872;
constexpr uint32_t FC_NEXTGEOMETRY_WRITTEN = FC_NEXTGEOMETRY_1872;

// PersonalInformation: read 0x1880, 0x1881, 0x1882; written 0x1882
constexpr uint32_t PersonalInformation_1880 = 0x1880;
constexpr uint32_t PersonalInformation_1881 = 0x1881;
constexpr uint32_t PersonalInformation_1882 = 0x1882;
constexpr uint32_t PersonalInformation_WRITTEN = PersonalInformation_1882;

constexpr uint32_t FC_ZEROMODEL = 0x1890;
constexpr uint32_t GeometryAttachementFiles = 0x1900;
constexpr uint32_t GEOMETRY_INSERT_PARAMETERS = 0x1A00;
constexpr uint32_t LOCK_DIGESTS = 0x1B00;
// RusianData: read 0x1B10, 0x1B11, 0x1B13; written 0x1B13
constexpr uint32_t RusianData_1B10 = 0x1B10;
constexpr uint32_t RusianData_1B11 = 0x1B11;
constexpr uint32_t RusianData_1B13 = 0x1B13;
constexpr uint32_t RusianData_WRITTEN = RusianData_1B13;
// The card members RusianData has no place for, written right after it.
constexpr uint32_t RusianDataExtra = 0x1B14;

// TOOTH_MEASUREMENT: read 0x1B20; written 0x1B20
constexpr uint32_t TOOTH_MEASUREMENT_1B20 = 0x1B20;

// Interview: read 0x1B30, 0x1B32; written 0x1B32
constexpr uint32_t Interview_1B30 = 0x1B30;
constexpr uint32_t Interview_1B32 = 0x1B32;
constexpr uint32_t Interview_WRITTEN = Interview_1B32;

// BeforeSetupLengths: read 0x1B40, 0x1B41; written 0x1B41
constexpr uint32_t BeforeSetupLengths_1B40 = 0x1B40;
constexpr uint32_t BeforeSetupLengths_1B41 = 0x1B41;
constexpr uint32_t BeforeSetupLengths_WRITTEN = BeforeSetupLengths_1B41;

// DoctorInterview: read 0x1B50, 0x1B51, 0x1B52, 0x1B53; written 0x1B53
constexpr uint32_t DoctorInterview_1B50 = 0x1B50;
constexpr uint32_t DoctorInterview_1B51 = 0x1B51;
constexpr uint32_t DoctorInterview_1B52 = 0x1B52;
constexpr uint32_t DoctorInterview_1B53 = 0x1B53;

// GEOMETRYOBJECT_SURGERY_SCALE: read 0x1B70; written 0x1B70
constexpr uint32_t GEOMETRYOBJECT_SURGERY_SCALE_1B70 = 0x1B70;

constexpr uint32_t LAYER_CONTAINER_PARAMETERS_OLD = 0x1C00; // read only
constexpr uint32_t LAYER_CONTAINER_FILES = 0x1C10;
// DoctorInterview: read 0x1C50, 0x1C51; written 0x1C51
constexpr uint32_t DoctorInterview_1C50 = 0x1C50;
constexpr uint32_t DoctorInterview_1C51 = 0x1C51;

constexpr uint32_t LAYER_CONTAINER_PARAMETERS = 0x1D00;
constexpr uint32_t LAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD = 0x1D10; // read only
// Diagnostics: read 0x1D50, 0x1D51; written 0x1D51
constexpr uint32_t Diagnostics_1D50 = 0x1D50;
constexpr uint32_t Diagnostics_1D51 = 0x1D51;
constexpr uint32_t Diagnostics_WRITTEN = Diagnostics_1D51;

constexpr uint32_t MOTION = 0x1D60; // read only
// ArchCurve: read 0x2000, 0x2100; written 0x2000, 0x2100
constexpr uint32_t ArchCurve_2000 = 0x2000;
constexpr uint32_t ArchCurve_2100 = 0x2100;

constexpr uint32_t GEOMETRYOBJECT_ATTACHMENTVECTORS = 0x2200;
constexpr uint32_t GEOMETRYOBJECT_ALIGNERSMATRICES = 0x2300;
constexpr uint32_t GEOMETRYOBJECT_PHANTOMS = 0x2400;
constexpr uint32_t GEOMETRYOBJECT_ALIGNERS_DISTANCES = 0x2450;
constexpr uint32_t GEOMETRYOBJECT_SETUP_DISTANCES = 0x2500;
constexpr uint32_t ATTACHMENT_TYPES = 0x2501;
// LAB_BRACKET: read 0x2502, 0x2510, 0x2511; written 0x2511
constexpr uint32_t LAB_BRACKET_2502 = 0x2502;
constexpr uint32_t LAB_BRACKET_2510 = 0x2510;
constexpr uint32_t LAB_BRACKET_2511 = 0x2511;

// DSDAdditionalAttachments: read 0x2503, 0x2505, 0x2506; written 0x2506
constexpr uint32_t DSDAdditionalAttachments_2503 = 0x2503;
constexpr uint32_t DSDAdditionalAttachments_2505 = 0x2505;
constexpr uint32_t DSDAdditionalAttachments_2506 = 0x2506;
constexpr uint32_t DSDAdditionalAttachments_WRITTEN = DSDAdditionalAttachments_2506;

constexpr uint32_t CephalometryDiagnosisField = 0x2504;
} // namespace ChunkId

// One family of the chunk table: its name, the identifiers read and those written.
struct StudyChunkFamily
{
    const char* name;
    uint32_t ids[8];
    size_t idCount;
    uint32_t written[3];
    size_t writtenCount;

    bool Reads(uint32_t id) const;
    bool Writes(uint32_t id) const;
};

// Every family of the study file, in the order of identifiers.
const StudyChunkFamily* StudyChunkFamilies(size_t& count);
// The family that reads the identifier; null for an unknown identifier (skipped on reading).
const StudyChunkFamily* FindStudyChunkFamily(uint32_t id);

} // namespace Studies
} // namespace Vreo
