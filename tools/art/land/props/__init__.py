"""Everything that stands, grows, swims or floats in a landscape. At scale 1 a tree is about 300 units high."""
from .buildings import (balloon, cottage, dome_house, fence, field_of, hive, lantern, ship, stilt_hut, tent, tower,
                        windmill)
from .creatures import bee, birds, bubbles, fish, flamingo, frog, jellyfish, sheep
from .landmarks import arch, citadel, columns, lighthouse, pyramid, ribs, temple, waterfall
from .plants import (broad_leaves, coral, fern, flowers, giant_flower, grass, kelp, lily, log, mushroom, orchid, reeds,
                     sponge, starfish, thorns)
from .rocks import boulder, cloud, crag, crystal, dune, floating_isle, geyser, menhir, mountain, volcano
from .trees import SNOW, birch, bush, cactus, fir, great_tree, oak, palm, snag, willow
