// Material ramps of the beasts, darkest first like the shared ones: cool shadows, warm lights.

import { rampOf } from '../../kit/tone.js';

export const CHITIN = rampOf('#160908 #2a100c #441a11 #632714 #86391a #a85223 #c97236 #e39a58');
export const CHITIN_LEG = rampOf('#2a1206 #4a240b #723c12 #9a5a1c #c07f2c #dca44a #f0c876');
export const SLAG = rampOf('#09080b #131013 #1e191c #2b2427 #3a3133 #4c4143 #625556 #7b6c6a');
export const EMBER = rampOf('#4a1004 #7e2206 #b83c0a #e86212 #fb9427 #ffc652 #fff0a8');
export const MANTIS = rampOf('#101408 #1c240f #2c3717 #3f4c20 #56632b #6f7c38 #8d9849 #adb56a');
export const CAP = rampOf('#240c07 #3f160b #62240f #8a3714 #ae5020 #cd7135 #e59758 #f4c08a');
export const MOULD = rampOf('#4a5240 #6f7a5e #9aa685 #c4cfae #e6eed4');
export const GILL = rampOf('#3d3128 #6a5a49 #9c8a72 #cbbb9e #eee3c9');
export const QUARTZ = rampOf('#1e1630 #33264f #4d3d74 #6c5b99 #9281bd #b7a9db #d9d0f0 #f6f3ff');
export const HAIRY = rampOf('#070505 #0f0b0a #1b1411 #281d17 #372920 #4a372a #604936 #7a5e45');
export const AMBER = rampOf('#2c1102 #502004 #7e3607 #ad530b #d67814 #f19f2a #fec85c #fff0b0');
export const FLESH = rampOf('#160818 #261029 #3b1840 #53225a #6d2f76 #8a4092 #a859ad #c67fc6');
export const EYE_WHITE = rampOf('#5d5248 #938473 #c3b6a0 #e6dcc6 #fbf6ea');
export const IRIS = rampOf('#5a2a02 #8e4f06 #c47f0c #e9ad1e #fcd84e');
export const FANG = rampOf('#2a221b #4f4336 #7b6c58 #a9997f #d6caaf #f4ecd8');

export const RED_EYE = '#ff3b24';
export const RED_EYE_DIM = '#a5140e';
