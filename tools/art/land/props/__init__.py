"""Everything that stands, grows, swims or floats in a landscape. At scale 1 a tree is about 300 units high."""
from .buildings import *
from .creatures import *
from .landmarks import *
from .plants import *
from .rocks import *
from .trees import *
