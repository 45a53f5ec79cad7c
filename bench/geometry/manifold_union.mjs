// Union of the two UV spheres of bench_boolean with Manifold (npm manifold-3d), as a yardstick.
// Setup once: npm install --prefix bench/geometry
// Run: node bench/geometry/manifold_union.mjs   (MIROVA_BENCH_SEGMENTS=300 for 2 x 90k faces)
import Module from 'manifold-3d';

const segmentsValue = parseInt(process.env.MIROVA_BENCH_SEGMENTS ?? '', 10);
const segments = segmentsValue >= 8 ? segmentsValue : 1000;
const rings = Math.floor(segments / 2) + 1;
const repetitions = 5;

// The same sphere as the test fixture: poles on z, float positions, outward faces.
function uvSphere(radius, centre) {
  const vertexCount = 2 + (rings - 1) * segments;
  const positions = new Float32Array(vertexCount * 3);
  let at = 0;
  const add = (x, y, z) => {
    positions[at++] = Math.fround(centre[0] + Math.fround(x));
    positions[at++] = Math.fround(centre[1] + Math.fround(y));
    positions[at++] = Math.fround(centre[2] + Math.fround(z));
  };
  add(0, 0, radius);
  for (let r = 1; r < rings; ++r) {
    const polar = Math.PI * r / rings;
    for (let i = 0; i < segments; ++i) {
      const a = 2 * Math.PI * i / segments;
      add(radius * Math.sin(polar) * Math.cos(a), radius * Math.sin(polar) * Math.sin(a), radius * Math.cos(polar));
    }
  }
  add(0, 0, -radius);
  const south = vertexCount - 1;
  const ring = (r, i) => 1 + (r - 1) * segments + (i % segments);
  const faces = [];
  for (let i = 0; i < segments; ++i) faces.push(0, ring(1, i), ring(1, i + 1));
  for (let r = 1; r + 1 < rings; ++r) {
    for (let i = 0; i < segments; ++i) {
      faces.push(ring(r, i), ring(r + 1, i), ring(r + 1, i + 1));
      faces.push(ring(r, i), ring(r + 1, i + 1), ring(r, i + 1));
    }
  }
  for (let i = 0; i < segments; ++i) faces.push(ring(rings - 1, i), south, ring(rings - 1, i + 1));
  return { positions, faces: Uint32Array.from(faces) };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const wasm = await Module();
wasm.setup();
const { Manifold, Mesh } = wasm;

const spheres = [uvSphere(10, [0, 0, 0]), uvSphere(10, [10, 0.013, 0.021])];
const build = [];
const union = [];
for (let k = 0; k < repetitions; ++k) {
  let t0 = process.hrtime.bigint();
  const operands = spheres.map((s) => new Manifold(new Mesh({ numProp: 3, vertProperties: s.positions, triVerts: s.faces })));
  let t1 = process.hrtime.bigint();
  // The union is evaluated lazily: numTri forces it.
  const result = Manifold.union(operands[0], operands[1]);
  const faces = result.numTri();
  const t2 = process.hrtime.bigint();
  build.push(Number(t1 - t0) / 1e6);
  union.push(Number(t2 - t1) / 1e6);
  console.log(`repetition ${k + 1}: operands ${build[k].toFixed(1)} ms, union ${union[k].toFixed(1)} ms, ` +
              `faces ${faces}, volume ${result.volume().toFixed(2)}, status ${result.status()}`);
  result.delete();
  operands.forEach((m) => m.delete());
}
console.log(`input faces ${spheres[0].faces.length / 3 + spheres[1].faces.length / 3}`);
console.log(`median: operands ${median(build).toFixed(1)} ms, union ${median(union).toFixed(1)} ms`);
