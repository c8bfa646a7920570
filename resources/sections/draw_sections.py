# Draws the three section pictures of the beam section check (run in this folder).
import zlib, struct, math
RED=(128,0,0); GREY=(192,192,192)
def png(path, w, h, inside):
    rows=b''.join(b'\x00'+b''.join(bytes(RED if inside(x+0.5,y+0.5) else GREY) for x in range(w)) for y in range(h))
    def chunk(t,d): return struct.pack('>I',len(d))+t+d+struct.pack('>I',zlib.crc32(t+d)&0xffffffff)
    data=b'\x89PNG\r\n\x1a\n'+chunk(b'IHDR',struct.pack('>IIBBBBB',w,h,8,2,0,0,0))+chunk(b'IDAT',zlib.compress(rows,9))+chunk(b'IEND',b'')
    open(path,'wb').write(data)
def rect(x,y,x0,y0,x1,y1): return x0<=x<x1 and y0<=y<y1
# Hollow rectangle, 40 x 64: walls 5 px thick.
png('box.png',40,64,lambda x,y: rect(x,y,6,6,34,58) and not rect(x,y,11,11,29,53))
# Ring, 64 x 64.
png('ring.png',64,64,lambda x,y: 15<=math.hypot(x-32,y-32)<=27)
# I shape, 64 x 64: two flanges and a web.
png('ishape.png',64,64,lambda x,y: rect(x,y,10,7,54,15) or rect(x,y,28,15,36,49) or rect(x,y,10,49,54,57))
# Rolled I-beam, 64 x 64: narrow flanges thickening toward the web, as a profile of the tables.
def rolled(x,y):
    half=abs(y-32); flange=5+max(0,(32-abs(x-32))-4)/6
    return (rect(x,y,16,6,48,58) and half>=26-flange) or rect(x,y,29,6,35,58)
png('profile.png',64,64,rolled)
