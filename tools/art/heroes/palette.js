// Hero materials. Cloth and metal are painted so the game's recolouring finds them: cloth is a
// strongly hued ramp (navy or crimson) spread over several brightness steps, metal a neutral
// grey; skin, hair, leather, wood and fur stay warm and low in saturation so neither test takes
// them.

import { rampOf } from '../kit/tone.js';

export const HERO_RAMPS = Object.freeze({
  navy: rampOf('#10183a #172252 #1f2d68 #2a3c82 #36509c #4866b4 #5e80ca #7c9ddd'),
  crimson: rampOf('#2c0a10 #45101a #611624 #7e1c2e #9c2438 #b92e40 #d23c48 #e44e52'),
  steel: rampOf('#2a2a30 #3b3b41 #505057 #67676e #818188 #9e9ea4 #c0c0c4 #e4e4e6'),
  leather: rampOf('#1e140d #2e2016 #432f20 #5a402b #735437 #8d6a46 #a78257'),
  wood: rampOf('#23170c #372512 #4f361b #6a4924 #865e30 #a2773f #bd9155'),
  skin: rampOf('#3d2a20 #5a3c2c #7a513a #9c6a4a #bd855e #d7a47c #ecc39c'),
  hair: rampOf('#1c130d #2c1e14 #40301f #56412b #6d5538'),
  fur: rampOf('#2e1f12 #3e3226 #564636 #705e49 #8b785f #a79479 #c2b195'),
  paleSkin: rampOf('#4a2f28 #6b463a #8d6149 #b0805e #d0a37c #e7c3a1 #f6dfc6'),
  fletch: rampOf('#3c3322 #5d533c #82765a #a99d7e #cdc3a4'),
});
