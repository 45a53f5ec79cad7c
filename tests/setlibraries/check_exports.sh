#!/bin/sh
# The dynamic symbols that each set library defines must be exactly its calls,
# and none of the libraries may need Qt.
#   check_exports.sh <set library folder>
folder="$1"
status=0

motion="GetAvalibleMotion GetCatalogNr GetCatalogNrAdditonalInfo GetCriticalPointsForArmAtIndex
GetCriticalPointsForHeadAtIndex GetFaceForArmAtIndex GetFaceForHeadAtIndex GetKinvaleName GetKinvaleNr
GetLibraryVersion GetMotionLength GetMotionLengthName GetNameOfVariation GetNumberOfAvalibleVariations
GetNumberOfCriticalPointsForArm GetNumberOfCriticalPointsForHead GetNumberOfFaceForArm GetNumberOfFaceForHead
GetNumberOfVerticesForArm GetNumberOfVerticesForHead GetVerticeForArmAtIndex GetVerticeForHeadAtIndex
OGLRenderArm OGLRenderHead"
bracket="GetAcceptWire GetBF GetBP GetCP GetCatalogNr GetCatalogNrAdditonalInfo GetDistansToEdge GetJF GetJP
GetLibraryName GetLibraryNr GetLibraryVersion GetNOBF GetNOBP GetNOCP GetNOJF GetNOJP GetNameOfTork
GetNumberOfAvalibleTorks GetTorkValue IsBracketAvalible IsLingual2 OGLR"

check() {
  library="$folder/lib$1.so"
  expected=$(echo "$2" | tr ' ' '\n' | grep -v '^$' | sort)
  actual=$(nm -D --defined-only "$library" | awk '{print $3}' | sort)
  if [ "$expected" != "$actual" ]; then
    echo "lib$1.so exports differ:"
    printf '%s\n' "$expected" >"${TMPDIR:-/tmp}/expected.$$"
    printf '%s\n' "$actual" >"${TMPDIR:-/tmp}/actual.$$"
    diff "${TMPDIR:-/tmp}/expected.$$" "${TMPDIR:-/tmp}/actual.$$"
    rm -f "${TMPDIR:-/tmp}/expected.$$" "${TMPDIR:-/tmp}/actual.$$"
    status=1
  fi
  count=$(printf '%s\n' "$actual" | grep -c .)
  if [ "$count" -ne "$3" ]; then
    echo "lib$1.so defines $count symbols, not $3"
    status=1
  fi
  if ldd "$library" | grep -qi 'qt'; then
    echo "lib$1.so needs Qt:"
    ldd "$library" | grep -i qt
    status=1
  fi
  if ! readelf -d "$library" | grep -q 'SYMBOLIC'; then
    echo "lib$1.so binds its own symbols at run time (no -Bsymbolic)"
    status=1
  fi
}

check Lindor "$motion" 24
check Carvex "$motion" 24
check Pembra "$bracket" 23
[ "$status" -eq 0 ] && echo "exports as expected"
exit "$status"
