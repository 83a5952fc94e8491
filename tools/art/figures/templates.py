"""Writing templates. An element is a list of lines; an underscore in an attribute's name stands for a hyphen."""
from ink import num, write_asset

NOTICE = "<!-- Written by tools/art/figures: change it there. -->"


def pair(x, y):
    return f"{num(x + 0)} {num(y + 0)}"


def element(tag, *children, **attributes):
    opening = tag + "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items()
                            if value is not None)
    if not children:
        return [f"<{opening}/>"]
    return [f"<{opening}>", *(f"  {line}" for child in children for line in child), f"</{tag}>"]


def node(name, *children, **attributes):
    return element("node", *children, name=name, **attributes)


def image(name, sprite, *children, **attributes):
    return element("image", *children, name=name, sprite=sprite, **attributes)


def particles(name, sprite, **attributes):
    return element("particles", name=name, sprite=f"particles/{sprite}", **attributes)


def clip(name, length, *children, **attributes):
    return element("clip", *children, name=name, length=length, **attributes)


def track(target, **keys):
    return element("track", node=target, **keys)


def event(at, call, arg=None):
    return element("event", at=at, call=call, arg=arg)


def sound(at, name):
    return event(at, "PlaySound", name)


def emit(at, target, **attributes):
    return element("emit", at=at, node=target, **attributes)


def save(path, root):
    write_asset(f"prefabs/{path}.xml", "\n".join([NOTICE, *root, ""]))
