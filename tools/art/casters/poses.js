// The six poses of a caster's atlas. Each gives the shared figure's body pose (its units: 48 to
// a standing figure, x towards the foe, y negative up from the ground), the staff in the near
// hand (angle from upright, positive leans its top forward; lift = units its foot is off the
// ground), the strength of the magic glow, and which hand gathers the spell, if any.

export const POSES = [
  // idle-a, idle-b: a breath lowers the body a pixel; the crystal flickers.
  { body: { near: { hand: [8.6, -22], foot: [1.4, 0] }, far: { hand: [-2, -21], foot: [-1.2, 0] } },
    staff: { angle: 0.02 }, glow: 0.55 },
  { body: { pelvis: [0, -23.1], near: { hand: [8.6, -21.1], foot: [1.4, 0] }, far: { hand: [-2, -20.1], foot: [-1.2, 0] } },
    staff: { angle: 0.02 }, glow: 0.85 },
  // walk-a, walk-b: the feet and the robe's hem swap, the staff swings with the near hand.
  { body: { pelvis: [0.6, -23.4], lean: 0.07, near: { hand: [10, -22.5], foot: [5, 0] },
    far: { hand: [-3.5, -21.5], foot: [-4.2, 0], toe: 0.35 } }, staff: { angle: 0.1 }, glow: 0.55 },
  { body: { pelvis: [-0.2, -23.9], lean: 0.03, near: { hand: [8.6, -23], foot: [-3.8, -0.4], toe: 0.4 },
    far: { hand: [1, -21], foot: [4.4, 0] } }, staff: { angle: 0.03 }, glow: 0.65 },
  // windup: leaning back, the staff lifted, the free hand raised behind gathering the spell;
  // release: lunging forward, staff and hand thrust at the foe.
  { body: { pelvis: [-0.8, -23.6], lean: -0.12, head: -0.1, near: { hand: [8.4, -28.5], foot: [2.6, 0] },
    far: { hand: [-9, -36], foot: [-2.4, 0] } }, staff: { angle: 0.02, lift: 1.5 }, glow: 1.3, charge: 'far' },
  { body: { pelvis: [1.2, -23.5], lean: 0.2, head: 0.05, near: { hand: [9.5, -26], foot: [4.4, 0] },
    far: { hand: [14, -33], foot: [-3.6, 0], toe: 0.3 } }, staff: { angle: 0.3, lift: 2 }, glow: 1.8, charge: 'far' },
];
