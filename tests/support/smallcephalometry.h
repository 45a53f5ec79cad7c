// A small cephalometric analysis for the tests: Sella, Nasion, A point and
// B point placed by hand (Sella and Nasion with marks on help picture 0), M
// the middle of S and N; lines SN and NA; a heading, an angle, a distance, a
// line angle and a distance from M.
#pragma once

namespace TestSupport {

inline const char* const kSmallCephalometry = R"(<?xml version="1.0" encoding="UTF-8"?>
<Cephalometry Name="Small" UseR="0">
 <Points>
  <Point ID="0" Name="Sella" Sign="S" Desc="sella" HelpPictureID="0" PictureX="10" PictureY="20"/>
  <Point ID="1" Name="Nasion" Sign="N" Desc="nasion" HelpPictureID="0" PictureX="30" PictureY="40"/>
  <Point ID="2" Name="A_point" Sign="A" Desc="a"/>
  <Point ID="3" Name="B_point" Sign="B" Desc="b"/>
  <Point ID="4" Name="Middle" Sign="M" Function="2" Arg1="0" Arg2="1" Arg3="0"/>
 </Points>
 <Lines>
  <Line ID="0" Name="SN" Sign="SN" P1="0" P2="1"/>
  <Line ID="1" Name="NA" Sign="NA" P1="1" P2="2"/>
 </Lines>
 <Functions>
  <Function ID="0" Name="Skeletal" Task="7" ARG1="0" ARG2="0"/>
  <Function ID="1" Name="SNA" Sign="SNA" Task="4" ARG1="0" ARG2="1" ARG3="2" Angle="0" Exp="82" Dev="3.5"/>
  <Function ID="2" Name="S-N" Sign="S-N" Task="1" ARG1="0" ARG2="1" Exp="70" Dev="3"/>
  <Function ID="3" Name="SN-NA" Sign="SN/NA" Task="5" ARG1="0" ARG2="1" Angle="1" Exp="10" Dev="2"/>
  <Function ID="4" Name="M-B" Sign="M-B" Task="1" ARG1="4" ARG2="3" Exp="5" Dev="1"/>
 </Functions>
</Cephalometry>
)";

} // namespace TestSupport
